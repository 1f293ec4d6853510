// Texts and checks of starting a run and reading its words.
//
// Message texts use "\n" where the program's messages have a carriage return, so that
// a Qt message box shows it as a line break.
#ifndef TARNWICK_PRACTICE_PRACTICETEXTS_H
#define TARNWICK_PRACTICE_PRACTICETEXTS_H

#include <QString>

namespace practice {

// Caption of every message box of the program.
inline constexpr char16_t kProgramTitle[] = u"Velmora";

// The Open File dialog of starting a run, in the dialog's own "description|pattern"
// form (one entry); qtNameFilter() turns it into Qt's form.
inline constexpr char16_t kDefaultExtension[] = u"*.txt";
inline constexpr char16_t kPracticeFilter[] = u"练习文件(*.txt)|*.txt";

// "desc|pattern|desc|pattern..." to Qt's "desc (pattern);;..." name filters. A
// description that already ends with its pattern in parentheses is kept as it is.
QString qtNameFilter(const QString &filter);

// True when the last four characters, upper-cased, are ".TXT"; shorter names fail.
bool hasPracticeExtension(const QString &fileName);

// Line break, the name, then " 不是练习文本文件（*.TXT）！" (shown with the exclamation icon).
QString notPracticeFileMessage(const QString &fileName);

// A word with a space (shown without icon).
QString badFormatMessage();

// The chosen practice file cannot be opened; `reason` is PracticeFile::errorString().
QString cannotOpenMessage(const QString &fileName, const QString &reason);

// A field that runs on past PracticeFile::kMaxScanBytes: the file is no practice file
// (shown with the exclamation icon).
QString overlongFieldMessage(const QString &fileName);

// Number of plain spaces (code 32) in the text; other blanks (tab, full-width space)
// do not count. Stops at 32767 like the program's other 16-bit counters.
qint16 CountSpaces(const QString &text);

} // namespace practice

#endif
