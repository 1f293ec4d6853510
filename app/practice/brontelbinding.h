// The program's side of the call into the conversion library Brontel.
//
// The library is bound at the first conversion, by absolute path to its file in one
// folder (the executable's folder unless another is given), never through the loader's
// search path or the current folder, so no other library of that name can be slipped
// in. The binding is kept for the program's life. If the file is missing, cannot be
// loaded or lacks fQuorrin, the failure (in Chinese, naming the file) is taken once
// (takeFailure()), and every conversion from then on gives no glyph code string.
#ifndef TARNWICK_PRACTICE_BRONTELBINDING_H
#define TARNWICK_PRACTICE_BRONTELBINDING_H

#include "brontel.h"
#include "core/converter.h"

#include <QString>
#include <cstdint>

class QLibrary;

namespace practice {

class BrontelBinding : public core::LibraryConverter
{
public:
    // `folder` empty: QCoreApplication::applicationDirPath() at the first conversion.
    explicit BrontelBinding(QString folder = QString());
    ~BrontelBinding() override;
    BrontelBinding(const BrontelBinding &) = delete;
    BrontelBinding &operator=(const BrontelBinding &) = delete;

    // The library's file name on this platform: libBrontel.so, Brontel.dll,
    // libBrontel.dylib.
    static QString libraryFileName();
    // Absolute path of the library file that is (or will be) bound.
    QString libraryPath() const;

private:
    using Convert = const char *(BRONTEL_CALL *)(const char *, std::int32_t *);
    std::u16string bind() override;
    const char *call(const char *text, std::int32_t *wordCount) override;

    QString m_folder;
    QLibrary *m_library = nullptr;
    Convert m_fQuorrin = nullptr;
};

} // namespace practice

#endif
