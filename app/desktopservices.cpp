/*
 * Desktop answers for core::Services: the clock's time of day in seconds, practice files opened as
 * plain files, and the executable's folder in UTF-16.
 */
#include "desktopservices.h"

#include "core/practicefile.h"
#include "practice/qtext.h"

#include <QCoreApplication>
#include <QTime>

float DesktopServices::secondsSinceMidnight()
{
    return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

std::unique_ptr<core::ByteSource> DesktopServices::openFile(const std::u16string &path, std::u16string &error)
{
    return core::openPlainFile(path, error);
}

std::u16string DesktopServices::programFolder() { return practice::u16(QCoreApplication::applicationDirPath()); }
