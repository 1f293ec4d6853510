// The system's 8-bit code page, the Chinese one (GBK, read and written as its superset
// GB18030). Every 8-bit text the program hands over or takes back goes through here:
// the romanized text passed to the converter library and the glyph codes it returns,
// the face names kept in the records of the font table, and the decoding of practice
// files written in that code page.
#ifndef TARNWICK_PRACTICE_CODEPAGE_H
#define TARNWICK_PRACTICE_CODEPAGE_H

#include <QByteArray>
#include <QString>

namespace practice {

// GB18030 is a superset of GBK and reads every GBK byte sequence the same way; it is
// also the name Qt's ICU backend knows under every build.
inline constexpr char kCodePageName[] = "GB18030";

// Text to 8-bit bytes in the code page and back. A Qt built without the code page falls
// back to UTF-8 both ways, so that text still makes the round trip.
QByteArray toAnsi(const QString &text);
QString fromAnsi(const QByteArray &bytes);

} // namespace practice

#endif
