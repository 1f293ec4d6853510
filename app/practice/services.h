// What the desktop gives a practice run: the Open File dialog, message boxes and the
// time of day. The window gets real implementations; tests put in their own.
#ifndef TARNWICK_PRACTICE_SERVICES_H
#define TARNWICK_PRACTICE_SERVICES_H

#include "core/view.h"
#include "qtext.h"

#include <QString>

namespace practice {

using MessageIcon = core::MessageIcon;

struct OpenFileRequest
{
    QString initialFolder;                                              // the executable's folder
    QString defaultExtension = qs(core::OpenFileRequest().defaultExtension);   // "*.txt"
    QString filter = qs(core::OpenFileRequest().filter);   // "练习文件(*.txt)|*.txt"; see qtNameFilter()
};

class FileChooser
{
public:
    virtual ~FileChooser() = default;
    // Runs the dialog; returns the chosen file's full path, or an empty text when the
    // learner cancels.
    virtual QString chooseFile(const OpenFileRequest &request) = 0;
};

class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    // A modal message with an OK button and the caption "Velmora".
    virtual void showMessage(const QString &text, MessageIcon icon) = 0;
};

class DayClock
{
public:
    virtual ~DayClock() = default;
    // The time of day in seconds since local midnight, in single precision.
    virtual float secondsSinceMidnight() = 0;
};

} // namespace practice

#endif
