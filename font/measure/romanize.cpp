#include "romanize.h"

#include "core/transliteration.h"

#include <string_view>

namespace sorvane {

QString manchuUnicode(const QByteArray &romanized) {
    const std::string_view text(romanized.constData(), size_t(romanized.size()));
    QString out;
    size_t i = 0;
    while (i < text.size()) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) {
            out += QChar::fromLatin1(text[i++]);
            continue;
        }
        // The letters by the tutor's own table; what it leaves is punctuation or a stray
        // apostrophe.
        size_t end = i;
        while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80)
            ++end;
        for (const QChar c : QString::fromStdString(core::toManchuScript(text.substr(i, end - i)))) {
            if (c == u',')
                out += QChar(0x1808);
            else if (c == u'.' || c == u'?' || c == u'!')
                out += QChar(0x1809);
            else if (c != u'\'')
                out += c;
        }
        i = end;
    }
    return out;
}

}  // namespace sorvane
