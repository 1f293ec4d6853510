// A glyph code string as Sorvane's glyphs, with the font's contextual alternates.
//
// Sorvane draws a few marks and pieces with variants of its own after some pieces, before
// one, or at the end of a word, through its OpenType feature 'calt'. GDI applies no OpenType feature, so the panes apply it here:
// the codes become glyph indices, the rules of the font's 'calt' (a table written from
// the font file at build time) put the variants in, and the indices are drawn with
// ExtTextOutW(ETO_GLYPH_INDEX).
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

namespace win32::glyphs {

// One rule: `glyph` right after `before` and right before `after` is drawn as `variant`.
// `before` or `after` 0: any glyph or none there; `after` kSomeGlyph: any glyph, but one
// must follow (a rule whose variant is its glyph keeps a later rule off).
struct CaltRule
{
    WORD before, glyph, variant, after;
};
inline constexpr WORD kSomeGlyph = 0xFFFF;

// Sorvane's glyph of every code and its rules, as the table has them.
struct Table
{
    const unsigned short *codeGlyphs;   // 128 entries, 0 = no glyph
    const CaltRule *rules;
    std::size_t ruleCount;
    int unitsPerEm;
    const unsigned short *advances;     // of each glyph, in font units
    std::size_t glyphCount;
};
const Table &sorvane();

// The glyph indices of `codes`, or an empty vector when a code has no glyph in the
// table. Rules apply from the first glyph to the last, each reading the glyph before
// it as already substituted and the glyph after it as its code's own, as a shaper
// applies one lookup; the first rule that matches a glyph decides it.
std::vector<WORD> shape(const Table &table, std::u16string_view codes);

// True when the font selected into `dc` has the table's glyph for every code: the font
// the table was written from.
bool fontMatches(const Table &table, HDC dc);

// The distances from each glyph to the next in whole pixels, for a font of `emPixels`:
// each glyph at its exact position (the sum of the advances before it) rounded once, as
// a shaper places them, not each advance rounded on its own.
std::vector<INT> spacing(const Table &table, const std::vector<WORD> &glyphs, int emPixels);

// Draws `codes` at (x, y) with the font selected into `dc`, an em of `emPixels`: shaped
// and spaced with the table when `useTable` is set and every code has a glyph, else as
// plain text.
void draw(HDC dc, int x, int y, std::u16string_view codes, bool useTable, int emPixels);

} // namespace win32::glyphs
