// The system's 8-bit code page, the Chinese one (GBK, read and written as its superset
// GB18030). Every 8-bit text the program hands over or takes back goes through here:
// the romanized text passed to the converter library and the glyph codes it returns,
// the face names kept in the records of the font table, and the decoding of practice
// files written in that code page.
#ifndef TARNWICK_PRACTICE_CODEPAGE_H
#define TARNWICK_PRACTICE_CODEPAGE_H

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace practice {

// Text to 8-bit bytes in the code page and back, one whole text per call (a character
// cut at the end of `bytes` reads as U+FFFD). A Qt built without the code page falls
// back to UTF-8 both ways, so that text still makes the round trip.
QByteArray toAnsi(const QString &text);
QString fromAnsi(QByteArrayView bytes);

} // namespace practice

#endif
