#include "practicefile.h"

#include <QFileInfo>

namespace practice {

namespace {

constexpr qsizetype kChunkBytes = 64 * 1024;

bool isBlank(int c) { return c == ' ' || c == '\t'; }
bool isLineEnd(int c) { return c == '\r' || c == '\n'; }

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

    fill();
    if (m_buffer.startsWith("\xEF\xBB\xBF"))
        m_pos = 3;
    // Sniff the first chunk. A stateful decoder treats a character cut at the chunk's
    // end as incomplete, not as an error.
    QStringDecoder sniff(QStringDecoder::Utf8);
    (void)sniff(QByteArrayView(m_buffer).sliced(m_pos));
    m_gb18030 = sniff.hasError();
    return true;
}

void PracticeFile::close()
{
    m_file.close();
    m_error.clear();
    m_buffer.clear();
    m_pos = 0;
    m_gb18030 = false;
}

bool PracticeFile::fill()
{
    if (m_pos < m_buffer.size())
        return true;
    m_pos = 0;
    m_buffer.resize(kChunkBytes);
    const qint64 got = m_file.isOpen() ? m_file.read(m_buffer.data(), kChunkBytes) : 0;
    m_buffer.resize(got > 0 ? got : 0);
    return got > 0;
}

int PracticeFile::peekByte()
{
    return fill() ? static_cast<unsigned char>(m_buffer[m_pos]) : -1;
}

int PracticeFile::takeByte()
{
    const int c = peekByte();
    if (c != -1)
        ++m_pos;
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

void PracticeFile::append(QByteArray &field, char c)
{
    if (field.size() < kMaxFieldBytes)
        field.append(c);
}

QString PracticeFile::readField()
{
    int c;
    while (isBlank(c = peekByte()))
        takeByte();
    if (c == -1)
        return {};

    QByteArray field;
    if (c == '"') {
        takeByte();
        while ((c = takeByte()) != -1 && c != '"')
            append(field, char(c));
        while ((c = takeByte()) != -1 && c != ',' && !isLineEnd(c)) {
        }
    } else {
        while ((c = takeByte()) != -1 && c != ',' && !isLineEnd(c))
            append(field, char(c));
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
    if (!m_gb18030) {
        m_utf8.resetState();
        QString text = m_utf8(bytes);
        // A field cut at kMaxFieldBytes may end inside a character; that alone must not
        // switch the file's encoding.
        if (!m_utf8.hasError() || bytes.size() >= kMaxFieldBytes)
            return text;
        m_gb18030 = true;
    }
    // Debian's Qt decodes GB18030 through ICU; a Qt built without it keeps the words
    // readable as far as UTF-8 goes.
    if (!m_gb.isValid())
        return QString::fromUtf8(bytes);
    m_gb.resetState();
    return m_gb(bytes);
}

} // namespace practice
