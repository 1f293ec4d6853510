// The program's side of the call into the conversion library Brontel.
//
// The library is bound at the first conversion, by absolute path to its file in one
// folder (the executable's folder unless another is given), never through the loader's
// search path or the current folder, so no other library of that name can be slipped
// in. The binding is kept for the program's life. If the file is missing, cannot be
// loaded or lacks fQuorrin, the failure is reported once, in Chinese and naming the
// file (takeFailure(), and the report function when one is given), and every
// conversion from then on gives no glyph code string.
#ifndef TARNWICK_PRACTICE_BRONTELBINDING_H
#define TARNWICK_PRACTICE_BRONTELBINDING_H

#include "brontel.h"
#include "core/converter.h"

#include <QString>
#include <cstdint>
#include <functional>

class QLibrary;

namespace practice {

class BrontelBinding : public core::Converter
{
public:
    using FailureReport = std::function<void(const QString &message)>;

    // `folder` empty: QCoreApplication::applicationDirPath() at the first conversion.
    explicit BrontelBinding(QString folder = QString(), FailureReport report = {});
    ~BrontelBinding() override;
    BrontelBinding(const BrontelBinding &) = delete;
    BrontelBinding &operator=(const BrontelBinding &) = delete;

    // core::Converter: binds at the first call; nullptr when the library cannot be used.
    const char *fQuorrin(const char *text, std::int32_t *wordCount) override;
    std::u16string takeFailure() override;

    // Converts romanized text into the glyph code string, crossing in the code page as
    // the run does (core::convertText). `wordCount` receives the library's word count
    // and is left alone when the library is missing.
    QString convert(const QString &text, qint32 &wordCount);

    // The library's file name on this platform: libBrontel.so, Brontel.dll,
    // libBrontel.dylib.
    static QString libraryFileName();
    // Absolute path of the library file that is (or will be) bound.
    QString libraryPath() const;
    // True after a successful binding; false before the first conversion or after a
    // failed one.
    bool isBound() const { return m_fQuorrin != nullptr; }
    bool hasFailed() const { return m_failed; }

private:
    using Convert = const char *(BRONTEL_CALL *)(const char *, std::int32_t *);
    void bind();

    QString m_folder;
    FailureReport m_report;
    QLibrary *m_library = nullptr;
    Convert m_fQuorrin = nullptr;
    bool m_failed = false;
    std::u16string m_failure;   // not yet taken
};

} // namespace practice

#endif
