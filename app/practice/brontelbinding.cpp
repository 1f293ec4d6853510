#include "brontelbinding.h"

#include "codepage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace practice {

BrontelBinding::BrontelBinding(QString folder, FailureReport report)
    : m_folder(std::move(folder)), m_report(std::move(report))
{
}

// Deleting the QLibrary object leaves the library loaded; it goes with the process.
BrontelBinding::~BrontelBinding() { delete m_library; }

QString BrontelBinding::libraryFileName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Brontel.dll");
#elif defined(Q_OS_DARWIN)
    return QStringLiteral("libBrontel.dylib");
#else
    return QStringLiteral("libBrontel.so");
#endif
}

QString BrontelBinding::libraryPath() const
{
    const QString folder = m_folder.isEmpty() ? QCoreApplication::applicationDirPath() : m_folder;
    return QDir::cleanPath(QDir(folder).absoluteFilePath(libraryFileName()));
}

void BrontelBinding::bind()
{
    const QString path = libraryPath();
    QString message;
    if (!QFileInfo(path).isFile()) {
        message = QStringLiteral("找不到满文转换库文件：\n%1\n满文字形将无法显示。").arg(QDir::toNativeSeparators(path));
    } else {
        // An absolute path: the loader looks in this folder only.
        m_library = new QLibrary(path);
        if (!m_library->load()) {
            message = QStringLiteral("无法加载满文转换库文件：\n%1\n%2\n满文字形将无法显示。")
                          .arg(QDir::toNativeSeparators(path), m_library->errorString());
        } else {
            m_fQuorrin = reinterpret_cast<Convert>(m_library->resolve("fQuorrin"));
            if (!m_fQuorrin)
                message = QStringLiteral("满文转换库文件中没有函数 fQuorrin：\n%1\n满文字形将无法显示。")
                              .arg(QDir::toNativeSeparators(path));
        }
    }
    if (!m_fQuorrin) {
        m_failed = true;
        if (m_report)
            m_report(message);
    }
}

QString BrontelBinding::convert(const QString &text, qint32 &wordCount)
{
    if (!m_fQuorrin && !m_failed)
        bind();
    if (!m_fQuorrin)
        return QString();
    const QByteArray bytes = toAnsi(text);
    std::int32_t count = 0;
    const char *glyphs = m_fQuorrin(bytes.constData(), &count);
    wordCount = count;
    return fromAnsi(glyphs);
}

} // namespace practice
