/*
 * Keeps one process-wide table from handles to FontObjects. createFont converts a LogFont into a
 * QFont and stores it with its escapement under the next counter value. fontObject looks a handle
 * up and deleteFont erases it, so a handle works only between its creation and its deletion.
 */
#include "platform/fonttable.h"

#include "core/codepage.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace platform {

namespace {

struct Table {
    std::unordered_map<FontHandle, FontObject> fonts;
    // Handles are never reused, so a stale handle cannot name a newer font.
    FontHandle next = 0x0A000010;
};

Table &table()
{
    static Table t;
    return t;
}

constexpr int kDefaultPixelSize = 16;  // for lfHeight 0

QString faceName(const core::LogFont &lf)
{
    // The face may fill the whole buffer without a NUL, so the length is capped at the buffer
    // size.
    const size_t len = strnlen(lf.lfFaceName, core::kFaceNameSize);
    const std::u16string name = core::fromAnsi(std::string_view(lf.lfFaceName, len));
    return QString(reinterpret_cast<const QChar *>(name.data()), qsizetype(name.size()));
}

} // namespace

QFont qFontFromLogFont(const core::LogFont &lf)
{
    QFont f;
    const QString face = faceName(lf);
    if (!face.isEmpty())
        f.setFamilies({face});

    if (lf.lfHeight < 0) {
        // A negative height is the em height, so -20 gives 20 pixels. Negating in 64 bits keeps
        // the smallest int32 from overflowing, and the result is capped at 0x7fff.
        f.setPixelSize(int(std::min<int64_t>(-int64_t(lf.lfHeight), 0x7fff)));
    } else if (lf.lfHeight > 0) {
        // A positive height is the cell height (ascent + descent): scale the em to it.
        int px = lf.lfHeight;
        if (qGuiApp) {
            QFont probe = f;
            probe.setPixelSize(100);
            const QFontMetricsF fm(probe);
            const qreal cell = fm.ascent() + fm.descent();
            if (cell > 0)
                px = int(std::lround(lf.lfHeight * 100.0 / cell));
        }
        f.setPixelSize(std::clamp(px, 1, 0x7fff));
    } else {
        f.setPixelSize(kDefaultPixelSize);
    }

    if (lf.lfWeight > 0)
        f.setWeight(QFont::Weight(std::clamp(lf.lfWeight, 1, 1000)));
    else
        f.setWeight(QFont::Normal);
    f.setItalic(lf.lfItalic != 0);
    f.setUnderline(lf.lfUnderline != 0);
    f.setStrikeOut(lf.lfStrikeOut != 0);

    int strategy = QFont::PreferDefault;
    if (lf.lfOutPrecision == core::kOutTtOnlyPrecis)
        strategy |= QFont::ForceOutline;
    if (lf.lfQuality == core::kProofQuality)
        strategy |= QFont::PreferQuality;
    f.setStyleStrategy(QFont::StyleStrategy(strategy));
    return f;
}

FontHandle createFont(const core::LogFont &lf)
{
    Table &t = table();
    // Once the counter wraps to 0, creation fails from then on, because 0 means no font.
    if (t.next == 0)
        return 0;  // the handle space is used up
    const FontHandle h = t.next++;
    t.fonts.emplace(h, FontObject{qFontFromLogFont(lf), lf.lfEscapement});
    return h;
}

bool deleteFont(FontHandle handle)
{
    return handle != 0 && table().fonts.erase(handle) == 1;
}

const FontObject *fontObject(FontHandle handle)
{
    auto &fonts = table().fonts;
    const auto it = fonts.find(handle);
    return it == fonts.end() ? nullptr : &it->second;
}

int liveFontCount() { return int(table().fonts.size()); }

} // namespace platform
