// Qt's own texts in Chinese: the buttons of message boxes and the Open File dialog speak
// the language of the rest of the program, whatever the system's locale.
#pragma once

#include <QString>

// Loads Qt's Simplified Chinese catalogue (qtbase_zh_CN.qm) from `folder`, or from Qt's
// translations folder when `folder` is empty, and installs it in the running
// application. Returns false and leaves Qt's English texts when the file is missing or
// cannot be read. Call once after the application object exists.
bool installChineseQtTexts(const QString &folder = QString());
