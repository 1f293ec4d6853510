#include "practicefile.h"

#include "codepage.h"

#include <QFileInfo>

namespace practice {

namespace {

constexpr qsizetype kChunkBytes = 64 * 1024;

bool isBlank(int c) { return c == ' ' || c == '\t'; }
bool isLineEnd(int c) { return c == '\r' || c == '\n'; }
bool isControl(int c) { return (c >= 0 && c < 0x20) || c == 0x7F; }

} // namespace

bool PracticeFile::open(const QString &path)
{
    close();
    const QFileInfo info(path);
    if (!info.exists()) {
        m_error = QStringLiteral("文件不存在。");
        return false;
    }
    if (info.isDir()) {
        m_error = QStringLiteral("这是一个文件夹，不是文件。");
        return false;
    }
    // Devices and pipes may never end or block on open; a practice file is a plain file.
    if (!info.isFile()) {
        m_error = QStringLiteral("这不是普通文件。");
        return false;
    }
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("无法读取：") + m_file.errorString();
        return false;
    }
    chooseEncoding();
    return true;
}

void PracticeFile::chooseEncoding()
{
    fill();
    const QByteArrayView start(m_buffer);
    if (start.startsWith("\xEF\xBB\xBF")) {
        m_encoding = Encoding::Utf8;
        m_pos = 3;
        return;
    }
    const bool le = start.startsWith("\xFF\xFE"), be = start.startsWith("\xFE\xFF");
    if (le || be) {
        m_encoding = le ? Encoding::Utf16LE : Encoding::Utf16BE;
        m_utf16 = QStringDecoder(le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        // The rest of the first chunk, as UTF-8 like every later chunk.
        m_buffer = QString(m_utf16.decode(start.sliced(2))).toUtf8();
        m_pos = 0;
        return;
    }
    // A stateful decoder treats a character cut at the sample's end as incomplete, not
    // as an error.
    QStringDecoder sniff(QStringDecoder::Utf8);
    const QString sample = sniff(start);   // decoding happens on the conversion
    m_encoding = sniff.hasError() ? Encoding::Gb18030 : Encoding::Utf8;
}

void PracticeFile::close()
{
    m_file.close();
    m_error.clear();
    m_buffer.clear();
    m_pos = 0;
    m_scanned = 0;
    m_overlong = false;
    m_encoding = Encoding::Utf8;
    m_utf16 = QStringDecoder();
}

qint64 PracticeFile::readChunk()
{
    m_buffer.resize(kChunkBytes);
    const qint64 got = m_file.isOpen() ? m_file.read(m_buffer.data(), kChunkBytes) : 0;
    m_buffer.resize(got > 0 ? got : 0);
    if (got > 0 && (m_encoding == Encoding::Utf16LE || m_encoding == Encoding::Utf16BE))
        m_buffer = QString(m_utf16.decode(m_buffer)).toUtf8();
    return got;
}

bool PracticeFile::fill()
{
    if (m_pos < m_buffer.size())
        return true;
    m_pos = 0;
    // A UTF-16 chunk of one odd byte decodes to nothing; read on until text or the end.
    while (readChunk() > 0) {
        if (!m_buffer.isEmpty())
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
    return peekByte() == -1;
}

void PracticeFile::skipLineEnd(int first)
{
    if (first == '\r' && peekByte() == '\n')
        takeByte();
}

void PracticeFile::append(QByteArray &field, int c)
{
    if (c == '\t')
        c = ' ';
    else if (isControl(c))
        return;
    if (field.size() < kMaxFieldBytes)
        field.append(char(c));
}

QString PracticeFile::readField()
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

    QByteArray field;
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
        m_file.close();
        m_buffer.clear();
        m_pos = 0;
        return {};
    }
    if (trimEnd) {
        qsizetype keep = field.size();
        while (keep > 0 && isBlank(field[keep - 1]))
            --keep;
        field.truncate(keep);
    }
    if (isLineEnd(c))
        skipLineEnd(c);
    return decode(field);
}

QString PracticeFile::decode(const QByteArray &bytes)
{
    // GB18030 is the code page's (codepage.h).
    if (m_encoding == Encoding::Gb18030)
        return fromAnsi(bytes);
    m_utf8.resetState();
    QString text = m_utf8(bytes);
    // A field cut at kMaxFieldBytes may end inside a character; that alone does not make
    // it GB18030. Any other invalid field is GB18030 on its own.
    if (!m_utf8.hasError() || bytes.size() >= kMaxFieldBytes)
        return text;
    return fromAnsi(bytes);
}

} // namespace practice
