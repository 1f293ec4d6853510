// Reads a practice file field by field: one romanized word per field.
//
// Field rules:
//  - A field begins at the first character that is not a blank (space or tab).
//  - A field that begins with a double quote ends at the next double quote (line ends
//    included); the quotes are not part of the word. Whatever follows the closing quote
//    up to the next comma or line end is passed over.
//  - Any other field ends before the next comma or at the end of the line; blanks and
//    tabs at its end are dropped. "ab,cd" gives "ab" and "cd"; "ab,<line end>" gives
//    "ab" and an empty word.
//  - A blank line is one empty field.
//  - After a field the reader moves past the comma or the line end that closed it.
//  - Line ends: LF, CR+LF and a lone CR.
//  - The end of the file is reached when no byte is left; callers test atEnd() before
//    every read. So "abc\r\ndef\r\n" holds exactly "abc" and "def", a file of one line
//    end holds one empty word and an empty file holds none.
//
// Encoding: UTF-8 (a leading byte-order mark is skipped) or GB18030, the superset of the
// GBK code page of practice files saved on Chinese Windows. The start of the file is
// sniffed at open: bytes that are not valid UTF-8 there make the whole file GB18030.
// Otherwise each word is decoded as UTF-8, and the first word that is not valid UTF-8
// switches the rest of the file to GB18030. The delimiters (space, tab, quote, comma,
// CR, LF) are all below 0x40, a range no byte of a multi-byte UTF-8 or GB18030 character
// uses, so fields are cut on raw bytes before decoding.
//
// The file is read as a stream through a fixed buffer and opened read-only. A field
// keeps at most kMaxFieldBytes bytes; the rest of a longer field is read and dropped,
// so no file, however large or malformed, makes the reader hold more than that.
#ifndef TARNWICK_PRACTICE_PRACTICEFILE_H
#define TARNWICK_PRACTICE_PRACTICEFILE_H

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringDecoder>

namespace practice {

class PracticeFile
{
public:
    static constexpr qsizetype kMaxFieldBytes = 4096;

    PracticeFile() = default;
    PracticeFile(const PracticeFile &) = delete;
    PracticeFile &operator=(const PracticeFile &) = delete;

    // Closes any open file and opens `path` for reading from its start. Returns false
    // for a file that is missing, unreadable, a folder or not a regular file; then
    // errorString() says why and the reader is closed.
    bool open(const QString &path);
    void close();
    bool isOpen() const { return m_file.isOpen(); }
    QString errorString() const { return m_error; }

    // True when no byte is left to read (also when no file is open).
    bool atEnd();

    // Reads the next field and moves past the comma or line end that closed it.
    // Returns an empty text at the end of the file.
    QString readField();

    // True once the file is decoded as GB18030 (for tests and diagnostics).
    bool isGb18030() const { return m_gb18030; }

private:
    int peekByte();   // next byte or -1 at the end of the file
    int takeByte();
    bool fill();
    void skipLineEnd(int first);   // first is CR or LF, already taken
    void append(QByteArray &field, char c);
    QString decode(const QByteArray &bytes);

    QFile m_file;
    QString m_error;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_gb18030 = false;
    QStringDecoder m_utf8{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    QStringDecoder m_gb{"GB18030", QStringDecoder::Flag::Stateless};
};

} // namespace practice

#endif
