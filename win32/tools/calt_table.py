#!/usr/bin/python3
"""Writes Sorvane's contextual alternates as a C++ table for the Windows glyph panes.

    calt_table.py Sorvane.ttf OUT.inc

GDI draws glyphs without OpenType features, so the Windows edition applies the font's
'calt' itself. This reads the feature from the font file (GSUB): every rule of the
kind the font uses, "this glyph after that glyph becomes a variant" (chain context
with one glyph of backtrack, one input glyph and a single substitution). It also writes
the glyph of every character code, so that the program can check at run time that the
font it draws with is the font the table was made from, and every glyph's advance in
font units: GDI rounds each glyph's advance to whole pixels, so that a word drawn by it
grows longer than the same word drawn at the font's own advances; the panes place each
glyph at the font's own position instead, rounded once. Any other kind of rule stops
the build: drawing would silently differ from shaped text.
"""
import sys

from fontTools.ttLib import TTFont


def single_substitutions(gsub, index):
    lookup = gsub.LookupList.Lookup[index]
    if lookup.LookupType != 1:
        raise SystemExit(f'calt: nested lookup {index} is of type {lookup.LookupType}, not a single substitution')
    mapping = {}
    for sub in lookup.SubTable:
        mapping.update(sub.mapping)
    return mapping


def coverage_sets(coverages):
    return [list(c.glyphs) for c in coverages]


def chain_rules(gsub, sub):
    """[(before glyph name, glyph name, variant name)] of one chain context subtable."""
    rules = []
    if sub.Format == 1:
        for first, rule_set in zip(sub.Coverage.glyphs, sub.ChainSubRuleSet):
            for rule in rule_set.ChainSubRule if rule_set else []:
                if len(rule.Backtrack) != 1 or rule.Input or rule.LookAhead:
                    raise SystemExit('calt: a rule with other than one glyph before it')
                for record in rule.SubstLookupRecord:
                    mapping = single_substitutions(gsub, record.LookupListIndex)
                    rules.append((rule.Backtrack[0], first, mapping[first]))
    elif sub.Format == 3:
        back, inputs = coverage_sets(sub.BacktrackCoverage), coverage_sets(sub.InputCoverage)
        if len(back) != 1 or len(inputs) != 1 or sub.LookAheadCoverage:
            raise SystemExit('calt: a rule with other than one glyph before it')
        for record in sub.SubstLookupRecord:
            mapping = single_substitutions(gsub, record.LookupListIndex)
            rules += [(b, g, mapping[g]) for b in back[0] for g in inputs[0] if g in mapping]
    else:
        raise SystemExit(f'calt: chain context format {sub.Format} is not handled')
    return rules


def calt_rules(font):
    if 'GSUB' not in font:
        return []
    gsub = font['GSUB'].table
    indices = sorted({i for record in gsub.FeatureList.FeatureRecord if record.FeatureTag == 'calt'
                      for i in record.Feature.LookupListIndex})
    rules = []
    for index in indices:
        lookup = gsub.LookupList.Lookup[index]
        if lookup.LookupType != 6:
            raise SystemExit(f'calt: lookup {index} is of type {lookup.LookupType}, not chain context')
        if lookup.LookupFlag != 0:
            raise SystemExit(f'calt: lookup {index} skips glyphs (flag {lookup.LookupFlag}); the table cannot')
        for sub in lookup.SubTable:
            rules += chain_rules(gsub, sub)
    return rules


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    font = TTFont(sys.argv[1])
    gid = font.getGlyphID
    cmap = font.getBestCmap()
    codes = [gid(cmap[c]) if c in cmap else 0 for c in range(128)]
    rules = [(gid(b), gid(g), gid(v)) for b, g, v in calt_rules(font)]
    advances = [font['hmtx'][name][0] for name in font.getGlyphOrder()]
    with open(sys.argv[2], 'w', encoding='ascii') as out:
        out.write('// Written by win32/tools/calt_table.py from %s; do not edit.\n'
                  % sys.argv[1].rsplit('/', 1)[-1])
        out.write('// Glyph of each character code 0-127 (0: none).\n')
        out.write('static constexpr unsigned short kCodeGlyphs[128] = {\n')
        for row in range(0, 128, 16):
            out.write('    ' + ', '.join(str(g) for g in codes[row:row + 16]) + ',\n')
        out.write('};\n')
        out.write('// calt: {glyph before, glyph, variant drawn instead}, in the font\'s order.\n')
        out.write('static constexpr CaltRule kCaltRules[] = {\n')
        for rule in rules:
            out.write('    {%d, %d, %d},\n' % rule)
        out.write('};\n')
        out.write('// Units per em, and the advance of each glyph in them.\n')
        out.write('static constexpr int kUnitsPerEm = %d;\n' % font['head'].unitsPerEm)
        out.write('static constexpr unsigned short kAdvances[%d] = {\n' % len(advances))
        for row in range(0, len(advances), 16):
            out.write('    ' + ', '.join(str(a) for a in advances[row:row + 16]) + ',\n')
        out.write('};\n')


if __name__ == '__main__':
    main()
