// The desktop's side of a practice run: the Open File dialog, message boxes with the
// program's title, and the time of day from the system clock.
#pragma once

#include "practice/services.h"

class QWidget;

// "desc|pattern|desc|pattern..." to Qt's "desc (pattern);;..." name filters. A
// description that already ends with its pattern in parentheses is kept as it is.
QString qtNameFilter(const QString &filter);

class DialogFileChooser : public practice::FileChooser {
public:
    explicit DialogFileChooser(QWidget *parent) : m_parent(parent) {}
    QString chooseFile(const practice::OpenFileRequest &request) override;

private:
    QWidget *m_parent;
};

class DialogMessageBoxes : public practice::MessageBoxes {
public:
    explicit DialogMessageBoxes(QWidget *parent) : m_parent(parent) {}
    void showMessage(const QString &text, practice::MessageIcon icon) override;

private:
    QWidget *m_parent;
};

class SystemDayClock : public practice::DayClock {
public:
    float secondsSinceMidnight() override;
};

// The desktop's own dialog, message boxes and clock, which the main window uses unless a
// test puts in others.
struct DesktopServices {
    explicit DesktopServices(QWidget *window) : chooser(window), messages(window) {}
    DialogFileChooser chooser;
    DialogMessageBoxes messages;
    SystemDayClock clock;
};
