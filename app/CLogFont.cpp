#include "CLogFont.h"

#include "core/codepage.h"
#include "practice/qtext.h"
#include "platform/fonttable.h"
#include "platform/screen.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The nearest 32-bit integer, ties to the even neighbour, or OverflowError.
int32_t roundToInt32(double v, const char *what)
{
    const double r = std::nearbyint(v);  // default rounding mode: ties to even
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
        throw OverflowError(what);
    return int32_t(r);
}

uint8_t flag(bool on) { return on ? 255 : 0; }

// Copies the face name as system code page bytes, cut at a character boundary so that
// the NUL always fits the field.
void copyFaceName(char (&field)[platform::kFaceNameSize], const QString &name)
{
    QString cut = name;
    std::string bytes = core::toAnsi(practice::u16(cut));
    while (bytes.size() > size_t(platform::kFaceNameSize - 1)) {
        cut.chop(1);
        bytes = core::toAnsi(practice::u16(cut));
    }
    std::memset(field, 0, sizeof field);
    std::memcpy(field, bytes.data(), bytes.size());
}

} // namespace

platform::LogFontA fillLogFont(const StdFont &font, float rotation, int dpiY)
{
    platform::LogFontA lf;

    int64_t product = 0;  // points x dpi, still in ten-thousandths
    if (__builtin_mul_overflow(font.SizeFixed(), int64_t(dpiY), &product)
        || product == std::numeric_limits<int64_t>::min())
        throw OverflowError("font height");
    lf.lfHeight = roundToInt32(double(-product) / double(StdFont::kSizeScale) / 72.0, "font height");
    lf.lfWidth = 0;

    lf.lfEscapement = roundToInt32(double(rotation) * 10.0, "escapement");
    lf.lfOrientation = lf.lfEscapement;

    lf.lfWeight = font.Weight();
    lf.lfItalic = flag(font.Italic());
    lf.lfUnderline = flag(font.Underline());
    lf.lfStrikeOut = flag(font.Strikethrough());
    lf.lfClipPrecision = platform::CLIP_DEFAULT_PRECIS;
    lf.lfQuality = platform::PROOF_QUALITY;
    lf.lfPitchAndFamily = 0;
    copyFaceName(lf.lfFaceName, font.Name());

    if (font.Charset() < 0 || font.Charset() > 255)
        throw OverflowError("character set");
    lf.lfCharSet = uint8_t(font.Charset());

    // Whole turns count as unrotated; the remainder keeps the sign of the angle.
    const int32_t turned = roundToInt32(double(rotation), "rotation") % 360;
    if (lf.lfCharSet == platform::OEM_CHARSET && turned != 0)
        lf.lfCharSet = platform::ANSI_CHARSET;
    lf.lfOutPrecision = turned != 0 ? platform::OUT_TT_ONLY_PRECIS : platform::OUT_DEFAULT_PRECIS;
    return lf;
}

CLogFont::~CLogFont() { dropHandle(); }

void CLogFont::dropHandle()
{
    if (m_handle != 0) {
        platform::deleteFont(m_handle);
        m_handle = 0;
    }
}

uint32_t CLogFont::build() const
{
    const platform::LogFontA lf = fillLogFont(*m_font, m_rotation, platform::screenDpiY());
    return platform::createFont(lf);
}

void CLogFont::setLogFont(const StdFont *NewFont)
{
    dropHandle();
    if (!NewFont) {
        m_font.reset();
        return;
    }
    // Weight goes after Bold, so the copy keeps exactly the source's weight.
    auto copy = std::make_unique<StdFont>();
    copy->setBold(NewFont->Bold());
    copy->setCharset(NewFont->Charset());
    copy->setItalic(NewFont->Italic());
    copy->setName(NewFont->Name());
    copy->setSizeFixed(NewFont->SizeFixed());
    copy->setStrikethrough(NewFont->Strikethrough());
    copy->setUnderline(NewFont->Underline());
    copy->setWeight(NewFont->Weight());
    m_font = std::move(copy);
    m_handle = build();
}

void CLogFont::setRotation(float NewVal)
{
    if (NewVal == m_rotation)
        return;
    m_rotation = NewVal;
    dropHandle();
    if (m_font)
        m_handle = build();
}
