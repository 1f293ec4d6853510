/*
 * Loads the converter library at run time and resolves its fQuorrin export. bind must succeed
 * before call is used, because call invokes the resolved pointer directly. bind returns an empty
 * string on success, or a message naming the path.
 */
#include "brontelbinding.h"

#include "core/texts.h"
#include "qtext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace practice {

BrontelBinding::BrontelBinding(QString folder) : m_folder(std::move(folder)) {}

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
    // An empty folder means the executable's folder. cleanPath removes "." and ".." parts.
    const QString folder = m_folder.isEmpty() ? QCoreApplication::applicationDirPath() : m_folder;
    return QDir::cleanPath(QDir(folder).absoluteFilePath(libraryFileName()));
}

std::u16string BrontelBinding::bind()
{
    const QString path = libraryPath();
    const std::u16string shown = u16(QDir::toNativeSeparators(path));
    // Checked first, so a missing file gets its own message, apart from a load failure's error
    // text.
    if (!QFileInfo(path).isFile())
        return core::libraryMissingMessage(shown);
    // An absolute path: the loader looks in this folder only.
    m_library = new QLibrary(path);
    if (!m_library->load())
        return core::libraryNotLoadedMessage(shown, u16(m_library->errorString()));
    m_fQuorrin = reinterpret_cast<Convert>(m_library->resolve("fQuorrin"));
    return m_fQuorrin ? std::u16string() : core::libraryWithoutExportMessage(shown);
}

const char *BrontelBinding::call(const char *text, std::int32_t *wordCount) { return m_fQuorrin(text, wordCount); }

} // namespace practice
