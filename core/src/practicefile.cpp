#include "core/practicefile.h"

#include "core/codepage.h"
#include "core/texts.h"
#include "core/transliteration.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

namespace core {

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

bool isBlank(int c) { return c == ' ' || c == '\t'; }
bool isLineEnd(int c) { return c == '\r' || c == '\n'; }
bool isControl(int c) { return (c >= 0 && c < 0x20) || c == 0x7F; }

constexpr char kEndOfFileMark = 0x1A;   // Ctrl+Z, written by DOS editors after the text

// UTF-16 without a byte-order mark, told by its zero bytes: text in it (romanized words,
// line ends, most Chinese characters) has them in the high byte of many of its units
// and seldom in the low byte, while UTF-8 and GBK text has none but a stray one. So
// there must be at least two, at least one unit in 16 must have one in the same half,
// and the other half at most a quarter as many. A sample that is the whole file must
// have an even length.
std::optional<PracticeFile::Encoding> utf16ByZeros(std::string_view sample, bool wholeFile)
{
    if (wholeFile && sample.size() % 2 != 0)
        return std::nullopt;
    std::size_t zeros[2] = {0, 0};   // in the first, the second byte of the units
    const std::size_t units = sample.size() / 2;
    for (std::size_t k = 0; k < units * 2; ++k)
        zeros[k % 2] += sample[k] == 0;
    for (const int high : {1, 0}) {
        const std::size_t inHigh = zeros[high], inLow = zeros[1 - high];
        if (inHigh >= 2 && inHigh * 16 >= units && inLow * 4 <= inHigh)
            return high == 1 ? PracticeFile::Encoding::Utf16LE : PracticeFile::Encoding::Utf16BE;
    }
    return std::nullopt;
}

bool fromUtf8Valid(std::string_view bytes)
{
    bool valid = true;
    fromUtf8(bytes, &valid);
    return valid;
}

} // namespace

PracticeFile::PracticeFile(std::unique_ptr<ByteSource> source) : m_source(std::move(source)) {}

PracticeFile::Encoding PracticeFile::encoding()
{
    if (!m_chosen)
        chooseEncoding();
    return m_encoding;
}

TextEncoding detectEncoding(std::string_view sample, bool wholeText)
{
    using Encoding = PracticeFile::Encoding;
    if (sample.starts_with("\xEF\xBB\xBF"))
        return {Encoding::Utf8, 3};
    if (sample.starts_with("\xFF\xFE"))
        return {Encoding::Utf16LE, 2};
    if (sample.starts_with("\xFE\xFF"))
        return {Encoding::Utf16BE, 2};
    if (const std::optional<Encoding> utf16 = utf16ByZeros(sample, wholeText))
        return {*utf16, 0};
    return {isUtf8Prefix(sample) ? Encoding::Utf8 : Encoding::Gb18030, 0};
}

void PracticeFile::chooseEncoding()
{
    m_chosen = true;
    m_encoding = Encoding::Utf8;   // read the first chunk as it is
    const bool wholeFile = readChunk() < kChunkBytes;
    m_pos = 0;
    const TextEncoding found = detectEncoding(m_buffer, wholeFile);
    m_encoding = found.encoding;
    if (m_encoding == Encoding::Utf16LE || m_encoding == Encoding::Utf16BE) {
        // The rest of the first chunk, as UTF-8 like every later chunk.
        const std::string rest = m_buffer.substr(found.markBytes);
        utf16ToBuffer(rest);
        return;
    }
    m_pos = found.markBytes;
}

std::string textToUtf8(std::string_view bytes)
{
    using Encoding = PracticeFile::Encoding;
    const std::string_view sample = bytes.substr(0, kChunkBytes);
    const TextEncoding found = detectEncoding(sample, bytes.size() == sample.size());
    bytes.remove_prefix(found.markBytes);
    if (found.encoding == Encoding::Utf16LE || found.encoding == Encoding::Utf16BE) {
        const bool le = found.encoding == Encoding::Utf16LE;
        std::u16string units(bytes.size() / 2, u'\0');
        for (std::size_t k = 0; k < units.size(); ++k) {
            const auto a = static_cast<unsigned char>(bytes[2 * k]), b = static_cast<unsigned char>(bytes[2 * k + 1]);
            units[k] = char16_t(le ? (b << 8 | a) : (a << 8 | b));
        }
        return toUtf8(units);
    }
    if (found.encoding == Encoding::Gb18030)
        return toUtf8(fromAnsi(bytes));
    // UTF-8, where a line that is not UTF-8 (GBK pasted in) is GB18030 on its own.
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\n'), bytes.size() - 1) + 1;
        const std::string_view line = bytes.substr(0, end);
        if (isUtf8Prefix(line) && (end < bytes.size() || fromUtf8Valid(line)))
            text += line;
        else
            text += toUtf8(fromAnsi(line));
        bytes.remove_prefix(end);
    }
    return text;
}

std::size_t PracticeFile::readChunk()
{
    // A source may hand out fewer bytes than asked before its end; the chunk is filled,
    // so that what is decided on it does not depend on how the bytes come.
    m_buffer.resize(kChunkBytes);
    std::size_t got = 0;
    while (m_source && got < kChunkBytes) {
        const std::size_t n = m_source->read(m_buffer.data() + got, kChunkBytes - got);
        if (n == 0)
            break;
        got += std::min(n, kChunkBytes - got);
    }
    m_buffer.resize(got);
    if (got > 0 && (m_encoding == Encoding::Utf16LE || m_encoding == Encoding::Utf16BE)) {
        const std::string bytes = m_buffer;
        utf16ToBuffer(bytes);
    }
    return got;
}

void PracticeFile::utf16ToBuffer(const std::string &chunk)
{
    const bool le = m_encoding == Encoding::Utf16LE;
    const std::string bytes = m_utf16Carry + chunk;
    std::u16string units;
    std::size_t k = 0;
    for (; k + 1 < bytes.size(); k += 2) {
        const auto a = static_cast<unsigned char>(bytes[k]);
        const auto b = static_cast<unsigned char>(bytes[k + 1]);
        units.push_back(char16_t(le ? (b << 8 | a) : (a << 8 | b)));
    }
    // An odd byte, or a high surrogate, at the end waits for the rest in the next chunk.
    std::size_t carryFrom = k;
    if (!units.empty() && units.back() >= 0xD800 && units.back() <= 0xDBFF) {
        carryFrom -= 2;
        units.pop_back();
    }
    m_utf16Carry = bytes.substr(carryFrom);
    m_buffer = toUtf8(units);
}

bool PracticeFile::fill()
{
    if (!m_chosen)
        chooseEncoding();
    if (m_pos < m_buffer.size())
        return true;
    m_pos = 0;
    m_buffer.clear();
    // A UTF-16 chunk of one odd byte decodes to nothing; read on until text or the end.
    while (readChunk() > 0) {
        if (!m_buffer.empty())
            return true;
    }
    return false;
}

int PracticeFile::peekByte()
{
    return fill() ? static_cast<unsigned char>(m_buffer[m_pos]) : -1;
}

int PracticeFile::takeByte()
{
    const int c = peekByte();
    if (c != -1) {
        ++m_pos;
        ++m_scanned;
    }
    return c;
}

bool PracticeFile::atEnd()
{
    const int c = peekByte();
    return c == -1 || (c == kEndOfFileMark && onlyEndMarksLeft());
}

bool PracticeFile::onlyEndMarksLeft()
{
    // The marks up to the buffer's end are let go but one, which stays to be read as a
    // control character if anything but marks comes after them.
    for (;;) {
        if (m_buffer.find_first_not_of(kEndOfFileMark, m_pos) != std::string::npos)
            return false;
        m_buffer.clear();
        m_pos = 0;
        std::size_t got;
        while ((got = readChunk()) > 0 && m_buffer.empty()) {
        }
        if (got == 0) {
            m_buffer.clear();
            return true;
        }
        m_buffer.insert(m_buffer.begin(), kEndOfFileMark);
    }
}

void PracticeFile::skipLineEnd(int first)
{
    if (first == '\r' && peekByte() == '\n')
        takeByte();
}

void PracticeFile::append(std::string &field, int c)
{
    if (c == '\t')
        c = ' ';
    else if (isControl(c))
        return;
    if (field.size() < kMaxFieldBytes)
        field.push_back(char(c));
}

std::u16string PracticeFile::readField()
{
    // Every byte of the field counts, its leading blanks and closing delimiter included;
    // kOverlong stands for the byte past kMaxScanBytes, which is never taken.
    constexpr int kOverlong = -2;
    m_scanned = 0;
    const auto next = [this](bool take) {
        if (m_scanned >= kMaxScanBytes)
            return kOverlong;
        return take ? takeByte() : peekByte();
    };
    const auto closes = [](int c) { return c < 0 || c == ',' || isLineEnd(c); };

    int c;
    while (isBlank(c = next(false)))
        takeByte();

    std::string field;
    bool trimEnd = true;
    if (c == '"') {
        takeByte();
        while ((c = next(true)) >= 0 && c != '"' && !isLineEnd(c))
            append(field, c);
        if (c == '"') {
            trimEnd = false;
            while (!closes(c = next(true))) {
            }
        }
    } else if (c != -1 && c != kOverlong) {
        while (!closes(c = next(true)))
            append(field, c);
    }
    if (c == kOverlong) {
        // No practice file has a field this long: stop reading, whatever is left.
        m_overlong = true;
        m_source.reset();
        m_buffer.clear();
        m_pos = 0;
        return {};
    }
    if (trimEnd) {
        std::size_t keep = field.size();
        while (keep > 0 && isBlank(field[keep - 1]))
            --keep;
        field.resize(keep);
    }
    if (isLineEnd(c))
        skipLineEnd(c);
    return decode(field);
}

std::u16string PracticeFile::decode(const std::string &bytes)
{
    // A field of ASCII alone is in the typing convention already (or in no other script)
    // and is taken as it is, case and all.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return std::u16string(bytes.begin(), bytes.end());
    std::u16string text;
    if (m_encoding == Encoding::Gb18030) {
        text = fromAnsi(bytes);
    } else {
        bool valid = true;
        text = fromUtf8(bytes, &valid);
        // A field cut at kMaxFieldBytes may end inside a character; that alone does not
        // make it GB18030. Any other invalid field is GB18030 on its own.
        if (!valid && !(bytes.size() >= kMaxFieldBytes && isUtf8Prefix(bytes)))
            text = fromAnsi(bytes);
    }
    // Manchu script and Möllendorff's diacritics are presented, hinted and typed in the
    // typing convention.
    return fromUtf8(toTypingConvention(toUtf8(text)));
}

MemorySource::MemorySource(std::string bytes)
{
    auto own = std::make_shared<const std::string>(std::move(bytes));
    m_bytes = *own;
    m_owner = std::move(own);
}

std::size_t MemorySource::read(char *buffer, std::size_t size)
{
    const std::size_t n = std::min(size, m_bytes.size() - m_pos);
    if (n != 0)
        std::memcpy(buffer, m_bytes.data() + m_pos, n);
    m_pos += n;
    return n;
}

namespace {

class StreamSource : public ByteSource
{
public:
    explicit StreamSource(std::ifstream stream) : m_stream(std::move(stream)) {}
    std::size_t read(char *buffer, std::size_t size) override
    {
        if (!m_stream)
            return 0;
        m_stream.read(buffer, std::streamsize(size));
        return std::size_t(m_stream.gcount());
    }

private:
    std::ifstream m_stream;
};

} // namespace

std::unique_ptr<ByteSource> openPlainFile(const std::u16string &path, std::u16string &error)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p(path);
    const fs::file_status status = fs::status(p, ec);
    if (ec || !fs::exists(status)) {
        error = core::kFileMissing;
        return nullptr;
    }
    if (fs::is_directory(status)) {
        error = u"这是一个文件夹，不是文件。";
        return nullptr;
    }
    // Devices and pipes may never end or block on open; a practice file is a plain file.
    if (!fs::is_regular_file(status)) {
        error = u"这不是普通文件。";
        return nullptr;
    }
    std::ifstream stream(p, std::ios::binary);
    if (!stream.is_open()) {
        error = u"无法读取该文件。";
        return nullptr;
    }
    return std::make_unique<StreamSource>(std::move(stream));
}

} // namespace core
