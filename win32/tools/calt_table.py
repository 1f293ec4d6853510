#!/usr/bin/python3
"""Writes Sorvane's contextual alternates as a C++ table for the Windows glyph panes.

    calt_table.py Sorvane.ttf OUT.inc

GDI draws glyphs without OpenType features, so the Windows edition applies the font's
'calt' itself. This reads the feature from the font file (GSUB): every rule of the
kinds the font uses, "this glyph becomes a variant" with at most one glyph before it and
at most one after it (chain context, a single substitution, or none: a rule that keeps
the glyph as it is). A rule whose glyph after may be any glyph of the font is written as
"some glyph follows", which is how the font keeps a form for the end of a word off
wherever the word goes on. It also writes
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


ANY = object()   # "some glyph follows"


def substitutions(gsub, records, glyph):
    """The glyph a rule's lookup records make of `glyph`: itself when they are none."""
    if not records:
        return glyph
    if len(records) != 1 or records[0].SequenceIndex != 0:
        raise SystemExit('calt: a rule that substitutes other than its one glyph')
    return single_substitutions(gsub, records[0].LookupListIndex)[glyph]


def chain_rules(gsub, sub, all_glyphs):
    """[(glyph before or None, glyph, glyph after or None or ANY, variant)] of one chain
    context subtable."""
    rules = []
    if sub.Format == 1:
        for first, rule_set in zip(sub.Coverage.glyphs, sub.ChainSubRuleSet):
            for rule in rule_set.ChainSubRule if rule_set else []:
                if len(rule.Backtrack) > 1 or rule.Input or len(rule.LookAhead) > 1:
                    raise SystemExit('calt: a rule with more than one glyph before or after it')
                rules.append((rule.Backtrack[0] if rule.Backtrack else None, first,
                              rule.LookAhead[0] if rule.LookAhead else None,
                              substitutions(gsub, rule.SubstLookupRecord, first)))
    elif sub.Format == 3:
        back, inputs, ahead = ([list(c.glyphs) for c in cs] for cs in
                               (sub.BacktrackCoverage, sub.InputCoverage, sub.LookAheadCoverage))
        if len(back) > 1 or len(inputs) != 1 or len(ahead) > 1:
            raise SystemExit('calt: a rule with more than one glyph before or after it')
        afters = [None] if not ahead else [ANY] if set(ahead[0]) >= all_glyphs else ahead[0]
        for b in back[0] if back else [None]:
            for g in inputs[0]:
                rules += [(b, g, a, substitutions(gsub, sub.SubstLookupRecord, g)) for a in afters]
    else:
        raise SystemExit(f'calt: chain context format {sub.Format} is not handled')
    return rules


def calt_rules(font):
    if 'GSUB' not in font:
        return []
    gsub = font['GSUB'].table
    indices = sorted({i for record in gsub.FeatureList.FeatureRecord if record.FeatureTag == 'calt'
                      for i in record.Feature.LookupListIndex})
    all_glyphs = set(font.getGlyphOrder()) - {'.notdef'}
    rules = []
    for index in indices:
        lookup = gsub.LookupList.Lookup[index]
        if lookup.LookupType != 6:
            raise SystemExit(f'calt: lookup {index} is of type {lookup.LookupType}, not chain context')
        if lookup.LookupFlag != 0:
            raise SystemExit(f'calt: lookup {index} skips glyphs (flag {lookup.LookupFlag}); the table cannot')
        for sub in lookup.SubTable:
            rules += chain_rules(gsub, sub, all_glyphs)
    return rules


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    font = TTFont(sys.argv[1])
    gid = font.getGlyphID
    cmap = font.getBestCmap()
    codes = [gid(cmap[c]) if c in cmap else 0 for c in range(128)]
    def glyph_or(name, none):
        return none if name is None else 0xFFFF if name is ANY else gid(name)
    rules = [(glyph_or(b, 0), gid(g), gid(v), glyph_or(a, 0)) for b, g, a, v in calt_rules(font)]
    advances = [font['hmtx'][name][0] for name in font.getGlyphOrder()]
    with open(sys.argv[2], 'w', encoding='ascii') as out:
        out.write('// Written by win32/tools/calt_table.py from %s; do not edit.\n'
                  % sys.argv[1].rsplit('/', 1)[-1])
        out.write('// Glyph of each character code 0-127 (0: none).\n')
        out.write('static constexpr unsigned short kCodeGlyphs[128] = {\n')
        for row in range(0, 128, 16):
            out.write('    ' + ', '.join(str(g) for g in codes[row:row + 16]) + ',\n')
        out.write('};\n')
        out.write('// calt: {glyph before, glyph, variant drawn instead, glyph after}, in the font\'s\n'
                  '// order; 0 before or after: any or none, 65535 after: some glyph follows.\n')
        out.write('static constexpr CaltRule kCaltRules[] = {\n')
        for rule in rules:
            out.write('    {%d, %d, %d, %d},\n' % rule)
        out.write('};\n')
        out.write('// Units per em, and the advance of each glyph in them.\n')
        out.write('static constexpr int kUnitsPerEm = %d;\n' % font['head'].unitsPerEm)
        out.write('static constexpr unsigned short kAdvances[%d] = {\n' % len(advances))
        for row in range(0, len(advances), 16):
            out.write('    ' + ', '.join(str(a) for a in advances[row:row + 16]) + ',\n')
        out.write('};\n')


if __name__ == '__main__':
    main()
