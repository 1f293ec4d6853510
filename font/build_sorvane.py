#!/usr/bin/python3
"""Build the Manchu display font Sorvane from Noto Sans Mongolian.

Usage: build_sorvane.py NOTO_TTF OUT_TTF [VERSION] [--try CODE=ADV,DX ...]

--try changes one code's advance and moves its outline by DX units: for fitting a glyph
against the measurement (sorvane_measure --code) before the table is changed.
MARK/CODE=DY,DX moves the variant of a mark drawn after CODE by DX more units along
the stem and DY across it.

Every glyph code of the converter gets one glyph made of Noto Sans Mongolian's
outlines: whole positional forms, or pieces of them cut with pyclipper and moved
so that the codes of a word, drawn one after another with their advance widths, join
into the written word.  The glyph table lives in sorvane_glyphs.py.  The one exception
to one-glyph-per-code are the zero-width marks: a 'calt' feature draws the dot and the
ring after some pieces with variants of their own (sorvane_glyphs.MARK_CONTEXTS);
HarfBuzz, and so Qt's drawText in the tutor, applies it by default.

The font keeps Noto's coordinates and declares 1250 units per em instead of 1000,
which draws every outline and advance at 0.8 of Noto's size: at 48 px the ink of a
word then spans about 50 px across the column and fits the 61-px glyph pane.
"""
import sys

import pyclipper
from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.basePen import BasePen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

import sorvane_glyphs as table

UPM = 1250
STEM_BOTTOM, STEM_TOP = 364, 444  # Noto's stem, font units
CLIP_SCALE = 16  # pyclipper works on integers
CURVE_STEPS = 12


class _FlattenPen(BasePen):
    """Collects a glyph's contours as polygons, curves cut into short lines."""

    def __init__(self, glyphset):
        super().__init__(glyphset)
        self.polys, self._cur = [], None

    def _moveTo(self, pt):
        self._cur = [pt]

    def _lineTo(self, pt):
        self._cur.append(pt)

    def _qCurveToOne(self, p1, p2):
        p0 = self._cur[-1]
        for i in range(1, CURVE_STEPS + 1):
            t = i / CURVE_STEPS
            a, b, c = (1 - t) ** 2, 2 * t * (1 - t), t * t
            self._cur.append((a * p0[0] + b * p1[0] + c * p2[0],
                              a * p0[1] + b * p1[1] + c * p2[1]))

    def _curveToOne(self, p1, p2, p3):
        p0 = self._cur[-1]
        for i in range(1, CURVE_STEPS + 1):
            t = i / CURVE_STEPS
            a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
            self._cur.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0],
                              a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))

    def _closePath(self):
        if self._cur and len(self._cur) > 2:
            self.polys.append(self._cur)
        self._cur = None

    _endPath = _closePath


def _to_clip(polys, dx=0, dy=0):
    return [[(round((x + dx) * CLIP_SCALE), round((y + dy) * CLIP_SCALE)) for x, y in p]
            for p in polys]


def _from_clip(paths):
    out = []
    for p in paths:
        pts = [(round(x / CLIP_SCALE), round(y / CLIP_SCALE)) for x, y in p]
        # drop repeated points left by rounding
        clean = [pt for i, pt in enumerate(pts) if pt != pts[i - 1]]
        if len(clean) >= 3:
            out.append(clean)
    return out


def _rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


class Builder:
    def __init__(self, noto_path):
        self.noto = TTFont(noto_path)
        self.gs = self.noto.getGlyphSet()
        self.hmtx = self.noto['hmtx']

    def polygons(self, name):
        pen = _FlattenPen(self.gs)
        rec = DecomposingRecordingPen(self.gs)
        self.gs[name].draw(rec)
        rec.replay(pen)
        return pen.polys

    def piece_polys(self, part):
        """Polygons (Noto units, already moved) of one part of a code's glyph."""
        kind = part[0]
        if kind == 'glyph':  # ('glyph', name, dx[, dy])
            _, name, dx, *rest = part
            dy = rest[0] if rest else 0
            return _to_clip(self.polygons(name), dx, dy)
        if kind == 'cut':  # ('cut', name, (x0, y0, x1, y1), dx[, dy]): keep what lies in the box
            _, name, box, dx, *rest = part
            dy = rest[0] if rest else 0
            pc = pyclipper.Pyclipper()
            pc.AddPaths(_to_clip(self.polygons(name)), pyclipper.PT_SUBJECT, True)
            pc.AddPath(_to_clip([_rect(*box)])[0], pyclipper.PT_CLIP, True)
            got = pc.Execute(pyclipper.CT_INTERSECTION, pyclipper.PFT_NONZERO, pyclipper.PFT_NONZERO)
            return [[(x + dx * CLIP_SCALE, y + dy * CLIP_SCALE) for x, y in p] for p in got]
        if kind == 'stem':  # ('stem', x0, x1): a bare piece of the stem
            _, x0, x1 = part
            return _to_clip([_rect(x0, STEM_BOTTOM, x1, STEM_TOP)])
        raise ValueError(part)

    def outline(self, parts):
        """Unites the parts of one glyph into clean TrueType contours."""
        paths = []
        for part in parts:
            paths += self.piece_polys(part)
        pen = TTGlyphPen(None)
        if paths:
            pc = pyclipper.Pyclipper()
            pc.AddPaths(paths, pyclipper.PT_SUBJECT, True)
            united = pc.Execute(pyclipper.CT_UNION, pyclipper.PFT_NONZERO, pyclipper.PFT_NONZERO)
            for poly in _from_clip(united):
                poly = list(reversed(poly))  # TrueType outer contours run clockwise
                pen.moveTo(poly[0])
                for pt in poly[1:]:
                    pen.lineTo(pt)
                pen.closePath()
        return pen.glyph()


def glyph_name(ch):
    return 'space' if ch == ' ' else 'code%02X' % ord(ch)


def variant_name(code, before, after=None):
    return '%s.after%s%s' % (glyph_name(code), ''.join('%02X' % ord(c) for c in before),
                             {None: '', '': '.end'}.get(after, '.before%02X' % ord(after or ' ')))


def parse_trials(trials, glyph_table):
    """CODE=ADV,DX strings as apply_fit wants them (DX relative, ADV absolute), and
    MARK/CODE=DY,DX ones as changes of sorvane_glyphs.MARK_CONTEXTS."""
    fits, contexts = {}, {}
    for trial in trials:
        code, _, values = trial.partition('=')
        adv, _, dx = values.partition(',')
        if '/' in code and len(code) == 3:
            contexts[(code[0], code[2])] = (int(dx) if dx else 0, int(adv) if adv else 0)
            continue
        fits[code] = (int(adv) if adv else glyph_table[code][0], int(dx) if dx else 0)
    return fits, contexts


def calt_feature(forms, glyph_order):
    """Feature text that puts each contextual form in its place. A form after several
    codes follows the stand-in of the last of them; a form after one code follows that
    code's glyph and any form of it. A form at the end of a word is kept off wherever a
    glyph follows it; a form before a code needs that code's glyph next."""
    rules = []
    for f in forms:
        if len(f.before) > 1:
            backs = [variant_name(f.before[-1], f.before[:-1])]
        elif f.before:
            backs = [glyph_name(f.before)] + [variant_name(*g.key()) for g in forms if g.code == f.before]
        else:
            backs = ['']
        ahead = '' if not f.after else ' ' + glyph_name(f.after)
        for back in backs:
            back = back + ' ' if back else ''
            if f.after == '':
                rules.append("    ignore sub %s%s' @any;" % (back, glyph_name(f.code)))
            rules.append("    sub %s%s'%s by %s;" % (back, glyph_name(f.code), ahead, variant_name(*f.key())))
    return ('languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n\n'
            '@any = [%s];\n\nfeature calt {\n%s\n} calt;\n'
            % (' '.join(g for g in glyph_order if g != '.notdef'), '\n'.join(rules)))


def build(noto_path, out_path, version, trials=()):
    b = Builder(noto_path)
    glyph_table = table.glyph_table()
    fits, context_trials = parse_trials(trials, glyph_table)
    table.apply_fit(glyph_table, fits)
    contexts = dict(table.MARK_CONTEXTS)
    for key, (dx, dy) in context_trials.items():
        old_dx, old_dy = contexts.get(key, (0, 0))
        contexts[key] = (old_dx + dx, old_dy + dy)
    forms = table.contextual_forms(glyph_table, contexts)
    order = ['.notdef']
    glyphs = {'.notdef': TTGlyphPen(None).glyph()}
    metrics = {'.notdef': (500, 0)}
    cmap = {}
    for ch, (adv, parts) in sorted(glyph_table.items()):
        name = glyph_name(ch)
        g = b.outline(parts)
        g.recalcBounds(None)
        order.append(name)
        glyphs[name] = g
        metrics[name] = (adv, getattr(g, 'xMin', 0) if g.numberOfContours else 0)
        cmap[ord(ch)] = name
    for f in forms:
        name = variant_name(*f.key())
        adv, parts = f.adv, f.parts
        g = b.outline(parts)
        g.recalcBounds(None)
        order.append(name)
        glyphs[name] = g
        metrics[name] = (adv, getattr(g, 'xMin', 0) if g.numberOfContours else 0)

    ymin = min(g.yMin for g in glyphs.values() if g.numberOfContours)
    ymax = max(g.yMax for g in glyphs.values() if g.numberOfContours)
    ascent, descent = table.vertical_metrics(ymin, ymax, UPM)

    fb = FontBuilder(UPM, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ascent, descent=-descent, lineGap=0)
    fb.setupNameTable(table.name_strings(version))
    # GDI clips every glyph to the Windows ascent and descent (its character cell), so
    # they reach the highest and lowest ink; lines are laid out by the typographic
    # metrics (USE_TYPO_METRICS), the same as hhea's.
    fb.setupOS2(version=4, achVendID='SRVN', usWeightClass=400, fsType=0,
                sTypoAscender=ascent, sTypoDescender=-descent, sTypoLineGap=0,
                usWinAscent=max(ascent, ymax), usWinDescent=max(descent, -ymin),
                fsSelection=0x40 | 0x80,  # REGULAR, USE_TYPO_METRICS
                ulUnicodeRange1=1, ulCodePageRange1=1,
                sxHeight=STEM_TOP, sCapHeight=STEM_TOP,
                usDefaultChar=0, usBreakChar=32)
    fb.setupPost(keepGlyphNames=False)
    fb.font['head'].fontRevision = float(version)
    fb.font['head'].created = fb.font['head'].modified = 0x7C259DC0  # fixed: builds are reproducible
    if forms:
        addOpenTypeFeaturesFromString(fb.font, calt_feature(forms, order))
    fb.save(out_path)


if __name__ == '__main__':
    args = sys.argv[1:]
    trials = args[args.index('--try') + 1:] if '--try' in args else []
    args = args[:args.index('--try')] if '--try' in args else args
    if len(args) < 2:
        sys.exit(__doc__)
    build(args[0], args[1], args[2] if len(args) > 2 else '1.000', trials)
