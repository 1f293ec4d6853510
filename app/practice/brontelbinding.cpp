#include "brontelbinding.h"

#include "core/practicerun.h"
#include "core/texts.h"
#include "qtext.h"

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
    const std::u16string shown = u16(QDir::toNativeSeparators(path));
    std::u16string message;
    if (!QFileInfo(path).isFile()) {
        message = core::libraryMissingMessage(shown);
    } else {
        // An absolute path: the loader looks in this folder only.
        m_library = new QLibrary(path);
        if (!m_library->load()) {
            message = core::libraryNotLoadedMessage(shown, u16(m_library->errorString()));
        } else {
            m_fQuorrin = reinterpret_cast<Convert>(m_library->resolve("fQuorrin"));
            if (!m_fQuorrin)
                message = core::libraryWithoutExportMessage(shown);
        }
    }
    if (!m_fQuorrin) {
        m_failed = true;
        m_failure = message;
        if (m_report)
            m_report(qs(message));
    }
}

const char *BrontelBinding::fQuorrin(const char *text, std::int32_t *wordCount)
{
    if (!m_fQuorrin && !m_failed)
        bind();
    return m_fQuorrin ? m_fQuorrin(text, wordCount) : nullptr;
}

std::u16string BrontelBinding::takeFailure()
{
    std::u16string failure;
    failure.swap(m_failure);
    return failure;
}

QString BrontelBinding::convert(const QString &text, qint32 &wordCount)
{
    std::int32_t count = wordCount;
    const std::optional<std::u16string> glyphs = core::convertText(*this, u16(text), count);
    wordCount = count;
    return glyphs ? qs(*glyphs) : QString();
}

} // namespace practice
