// The main window's own dialogs for a practice run: the Open File dialog and the message
// boxes with the program's title.
#pragma once

#include "core/view.h"

#include <QString>

class QWidget;

// The run's filter "desc|pattern|desc|pattern..." (core::fileFilters) as Qt's
// "desc (pattern);;..." name filters. A description that already ends with its pattern
// in parentheses is kept as it is.
QString qtNameFilter(const std::u16string &filter);

// Runs Qt's own Open File dialog (whatever the desktop, so that its texts are those of
// Qt's Chinese catalogue) for `request`; the chosen file's full path, or an empty text
// when the learner cancels.
QString choosePracticeFile(QWidget *parent, const core::OpenFileRequest &request);

// A modal message with an OK button and the caption "Velmora".
void showRunMessage(QWidget *parent, const QString &text, core::MessageIcon icon);
