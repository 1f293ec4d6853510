#include "glyphrun.h"

#include <cmath>

namespace win32::glyphs {

namespace {
#include "sorvane_calt.inc"
} // namespace

const Table &sorvane()
{
    static const Table table{kCodeGlyphs, kCaltRules, sizeof kCaltRules / sizeof kCaltRules[0],
                             kUnitsPerEm, kAdvances, sizeof kAdvances / sizeof kAdvances[0]};
    return table;
}

std::vector<WORD> shape(const Table &table, std::u16string_view codes)
{
    std::vector<WORD> glyphs;
    glyphs.reserve(codes.size());
    for (const char16_t c : codes) {
        const WORD g = c < 128 ? table.codeGlyphs[c] : 0;
        if (g == 0)
            return {};
        glyphs.push_back(g);
    }
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const bool last = i + 1 == glyphs.size();
        for (std::size_t r = 0; r < table.ruleCount; ++r) {
            const CaltRule &rule = table.rules[r];
            if (glyphs[i] != rule.glyph || (rule.before != 0 && (i == 0 || glyphs[i - 1] != rule.before)))
                continue;
            if (rule.after == kSomeGlyph ? last : rule.after != 0 && (last || glyphs[i + 1] != rule.after))
                continue;
            glyphs[i] = rule.variant;
            break;
        }
    }
    return glyphs;
}

bool fontMatches(const Table &table, HDC dc)
{
    wchar_t codes[128];
    WORD indices[128];
    for (int c = 0; c < 128; ++c)
        codes[c] = wchar_t(c);
    if (GetGlyphIndicesW(dc, codes, 128, indices, GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
        return false;
    for (int c = 0; c < 128; ++c) {
        if (table.codeGlyphs[c] != 0 && indices[c] != table.codeGlyphs[c])
            return false;
    }
    return true;
}

std::vector<INT> spacing(const Table &table, const std::vector<WORD> &glyphs, int emPixels)
{
    std::vector<INT> dx;
    dx.reserve(glyphs.size());
    long long units = 0;   // the pen, in font units
    INT at = 0;            // the pen, in whole pixels
    for (const WORD g : glyphs) {
        units += g < table.glyphCount ? table.advances[g] : 0;
        const INT next = INT(std::llround(double(units) * emPixels / table.unitsPerEm));
        dx.push_back(next - at);
        at = next;
    }
    return dx;
}

void draw(HDC dc, int x, int y, std::u16string_view codes, bool useTable, int emPixels)
{
    if (codes.empty())
        return;
    const std::vector<WORD> glyphs = useTable ? shape(sorvane(), codes) : std::vector<WORD>();
    if (!glyphs.empty()) {
        const std::vector<INT> dx = spacing(sorvane(), glyphs, emPixels);
        ExtTextOutW(dc, x, y, ETO_GLYPH_INDEX, nullptr, reinterpret_cast<LPCWSTR>(glyphs.data()),
                    UINT(glyphs.size()), dx.data());
        return;
    }
    // A code Sorvane lacks (a character typed from another script): GDI's own choice.
    ExtTextOutW(dc, x, y, 0, nullptr, reinterpret_cast<LPCWSTR>(codes.data()), UINT(codes.size()), nullptr);
}

} // namespace win32::glyphs
