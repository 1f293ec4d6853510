// The window's strings and the run core's: QString and std::u16string hold the same
// UTF-16 code units, so the conversion is a copy.
#ifndef TARNWICK_PRACTICE_QTEXT_H
#define TARNWICK_PRACTICE_QTEXT_H

#include <QString>
#include <string>
#include <string_view>

namespace practice {

inline QString qs(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size()));
}

inline std::u16string u16(const QString &text)
{
    return std::u16string(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size()));
}

} // namespace practice

#endif
