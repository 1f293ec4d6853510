// Reads a practice file field by field: one romanized word per field.
//
// Field rules:
//  - A field begins at the first character that is not a blank (space or tab).
//  - A field that begins with a double quote ends at the next double quote; the quotes
//    are not part of the word. Whatever follows the closing quote up to the next comma
//    or line end is passed over. A quote that is not closed on its line ends at the line
//    end, so a word never holds a line end and a stray quote cannot swallow the lines
//    after it.
//  - Any other field ends before the next comma or at the end of the line; blanks and
//    tabs at its end are dropped. "ab,cd" gives "ab" and "cd"; "ab,<line end>" gives
//    "ab" and an empty word.
//  - A blank line is one empty field.
//  - After a field the reader moves past the comma or the line end that closed it.
//  - Line ends: LF, CR+LF and a lone CR.
//  - Inside a word, a tab is read as a space (so the caller refuses the word as it
//    refuses one with a space), and the other control characters (codes 0-31 and 127:
//    NUL, the DOS end-of-file mark 26, ...) are dropped. None of them can be typed, and
//    the converter stops at a NUL.
//  - The end of the file is reached when no byte is left, or only DOS end-of-file marks
//    (Ctrl+Z, 26), which old editors write after the text; callers test atEnd() before
//    every read. So "abc\r\ndef\r\n" and "abc\r\ndef\r\n\x1A" hold exactly "abc" and
//    "def", a file of one line end holds one empty word and an empty file holds none.
//
// Encoding, decided once, at the first read:
//  - a byte-order mark says it: EF BB BF UTF-8, FF FE UTF-16LE, FE FF UTF-16BE (the
//    "Unicode" and "Unicode big endian" of Windows Notepad);
//  - without one, the first 64 KiB decide. Zero bytes mostly in one byte of the 16-bit
//    units there, and seldom in the other, make a UTF-16 file (LE or BE); a UTF-8 or GBK
//    file has no zero bytes but a stray one. Else valid UTF-8 (a character cut at the
//    sample's end allowed) makes a UTF-8 file, anything else a GB18030 file, the
//    superset of the GBK code page of practice files saved on Chinese Windows.
// In a UTF-8 file a single field that is not valid UTF-8 (a GBK word pasted in later)
// is decoded as GB18030 on its own; the fields after it are UTF-8 again, so one stray
// byte cannot garble the rest of the file. A GB18030 file stays GB18030: its byte pairs
// can happen to form valid UTF-8, and must not be read as such. The delimiters (space,
// tab, quote, comma, CR, LF) and the control characters are all below 0x40, a range no
// byte of a multi-byte UTF-8 or GB18030 character uses, so fields are cut on raw bytes
// before decoding. UTF-16 is turned into UTF-8 as it is read.
//
// Bounds: the file is read as a stream through a fixed buffer. A field keeps at most
// kMaxFieldBytes bytes; the rest of a longer field is read and dropped. No field is
// scanned further than kMaxScanBytes (leading blanks and what a quoted field passes
// over included): a field that has not ended by then means that the file is no practice
// file, whatever its size. The reader then stops, reports hasOverlongField() and is at
// its end. So reading one field never costs more than scanning 64 KiB.
#ifndef TARNWICK_CORE_PRACTICEFILE_H
#define TARNWICK_CORE_PRACTICEFILE_H

#include "core/services.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace core {

class PracticeFile
{
public:
    static constexpr std::size_t kMaxFieldBytes = 4096;
    // A word is a few dozen bytes; 64 KiB (16 times the kept field) leaves room for
    // long lines of blanks or junk after a word and is scanned in well under a
    // millisecond.
    static constexpr std::size_t kMaxScanBytes = 64 * 1024;

    enum class Encoding { Utf8, Gb18030, Utf16LE, Utf16BE };

    explicit PracticeFile(std::unique_ptr<ByteSource> source);
    PracticeFile(const PracticeFile &) = delete;
    PracticeFile &operator=(const PracticeFile &) = delete;

    // True when no byte is left to read.
    bool atEnd();

    // Reads the next field and moves past the comma or line end that closed it.
    // Returns an empty text at the end of the file and for an overlong field.
    std::u16string readField();

    // True once a field ran past kMaxScanBytes: the file is no practice file. The
    // reader is then at its end.
    bool hasOverlongField() const { return m_overlong; }

    Encoding encoding();

private:
    int peekByte();   // next byte or -1 at the end of the file
    int takeByte();
    bool fill();
    bool onlyEndMarksLeft();   // from m_pos, only Ctrl+Z marks up to the end of the file
    std::size_t readChunk();   // the next chunk into m_buffer, as UTF-8 for a UTF-16 file
    void utf16ToBuffer(const std::string &chunk);
    void chooseEncoding();
    void skipLineEnd(int first);   // first is CR or LF, already taken
    void append(std::string &field, int c);
    std::u16string decode(const std::string &bytes);

    std::unique_ptr<ByteSource> m_source;
    std::string m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_scanned = 0;   // bytes taken for the field being read
    bool m_chosen = false;
    bool m_overlong = false;
    Encoding m_encoding = Encoding::Utf8;
    std::string m_utf16Carry;    // a UTF-16 unit or surrogate cut at a chunk's end
};

// The encoding of a text as the reader decides it from its first bytes (`sample`; the
// whole text when `wholeText`), and the length of its byte-order mark.
struct TextEncoding {
    PracticeFile::Encoding encoding;
    std::size_t markBytes;
};
TextEncoding detectEncoding(std::string_view sample, bool wholeText);

// A whole text (a lesson maker's input) as UTF-8, its encoding decided as the reader
// decides a practice file's; in a UTF-8 text a line that is not UTF-8 is read as
// GB18030 on its own. The byte-order mark is dropped.
std::string textToUtf8(std::string_view bytes);

// A ByteSource over bytes in memory: its own, or `size` bytes at `data` read where they
// are, kept alive by `owner` for as long as the source reads them.
class MemorySource : public ByteSource
{
public:
    explicit MemorySource(std::string bytes);
    MemorySource(std::shared_ptr<const void> owner, const char *data, std::size_t size)
        : m_owner(std::move(owner)), m_bytes(data, size)
    {
    }
    std::size_t read(char *buffer, std::size_t size) override;

private:
    std::shared_ptr<const void> m_owner;
    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

// Opens a practice file with the standard library (std::filesystem, std::ifstream): a
// missing file, a folder or anything but a plain file is refused with a Chinese
// sentence in `error`. Every edition's file service may use it.
std::unique_ptr<ByteSource> openPlainFile(const std::u16string &path, std::u16string &error);

} // namespace core

#endif
