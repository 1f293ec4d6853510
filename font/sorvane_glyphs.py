"""What each glyph code of Sorvane draws, made of Noto Sans Mongolian's outlines.

Noto Sans Mongolian lies on its side: the stem of the script is a horizontal bar at
y = 364..444; teeth hang below it, crowns and dots stand above it, and every glyph
runs its stem 30 units past its advance, so glyphs set one after another join.
Glyph names are Noto's (u1820.med = medial A, u182A_1823.fin = final ligature BO ...).

Each entry is  code: (advance, parts)  with parts
  ('glyph', noto_name, dx)             the whole glyph moved by dx
  ('cut', noto_name, (x0,y0,x1,y1), dx) the part of a glyph inside the box, moved by dx
  ('stem', x0, x1)                     a bare piece of stem
All numbers are Noto units; the font draws them at 0.8 (1250 units per em).
GLYPHS.md describes the same table in words.
"""

PANE_PX, CELL_TOP_PX, EM_PX = 61, 50, 48  # the glyph pane, where the cell top sits, 36 pt at 96 dpi

TOP = (-2000, 760, 3000, 2000)  # box of what stands well above the stem: dots, rings


def _g(name, dx=0):
    return ('glyph', name, dx)


def _whole(adv, name, dx=0):
    return (adv, [_g(name, dx)])


def glyph_table():
    t = {
        # word-initial vowel crown with its tooth (initial e)
        'y': _whole(492, 'u185D.ini'),
        # teeth, tails and vowel loops
        'a': _whole(264, 'u1820.med'),
        'A': _whole(427, 'u1820.fin'),
        'x': _whole(264, 'u185D.med'),
        'X': _whole(427, 'u185D.fin'),
        'E': (304, [('cut', 'u182A_185D.fin', (650, -400, 1300, 1200), -820)]),
        'i': _whole(351, 'u1873.med'),
        'I': _whole(501, 'u1873.fin'),
        'V': (250, [('cut', 'u182A_1873.fin', (800, -400, 1300, 1200), -871),
                    ('stem', -60, 20)]),
        'o': (460, [_g('u1823.finV1'), ('stem', 380, 490)]),
        'O': _whole(634, 'u1823.fin'),
        'u': (460, [_g('u1860.finV2'), ('stem', 380, 490)]),
        'U': _whole(634, 'u1860.fin'),
        '-': (113, [('stem', -60, 143)]),
        # n, ng
        'Z': _whole(492, 'u1828.ini'),
        'e': _whole(284, 'u1828.med'),
        'n': _whole(564, 'u1829.med'),
        'N': _whole(842, 'u1829.fin'),
        # b, p and their o-loop ligatures
        'b': _whole(524, 'u182A.med'),
        'B': (820, [_g('u182A_1823.fin'), ('stem', 680, 850)]),
        '5': _whole(747, 'u182A.fin'),
        'p': _whole(566, 'u1866.med'),
        'P': (820, [_g('u1866_1823.fin'), ('stem', 680, 850)]),
        # k, g, h
        'K': _whole(778, 'u1874.ini'),
        'G': _whole(778, 'u1864.ini'),
        'H': _whole(877, 'u1865.ini'),
        'g': _whole(568, 'u1864.med'),
        'h': _whole(548, 'u1865.med'),
        # the bow of the ke/ge/he ligature down to the stem; its leg is the next tooth
        'q': (400, [('cut', 'u1874_185D.med', (-100, -400, 300, 1200), 0),
                    ('cut', 'u1874_185D.med', (300, 364, 470, 1200), 0)]),
        'Q': _whole(682, 'u1874_1860.fin'),
        '4': _whole(663, 'u1874.fin'),
        '7': _whole(620, 'u1874.finFem'),
        # marks drawn back over the piece before them: no advance of their own
        '0': (0, [('cut', 'u1865_185D.med', TOP, -394)]),
        '1': (0, [('cut', 'u1864_185D.med', TOP, -658)]),
        # k' g' h'
        '(': (388, [('cut', 'u183A_1820.med', (-100, -400, 395, 1200), 0), ('stem', 300, 418)]),
        ')': _whole(704, 'u183A_1823.fin'),
        # t, d
        'D': _whole(650, 'u1868.iniV1'),
        'T': _whole(737, 'u1868.ini'),
        'd': _whole(603, 'u1868.medV1'),
        't': _whole(623, 'u1868.med'),
        '[': _whole(670, 'u1869.ini'),
        ']': _whole(757, 'u1869.iniV1'),
        '<': _whole(623, 'u1869.med'),
        '>': _whole(603, 'u1869.medV1'),
        # l, m, s, š
        'L': _whole(502, 'u182F.ini'),
        'l': _whole(284, 'u182F.med'),
        '2': _whole(383, 'u182F.fin'),
        'M': _whole(492, 'u182E.ini'),
        'm': _whole(284, 'u182E.med'),
        '3': _whole(455, 'u182E.fin'),
        'S': _whole(681, 'u1830.ini'),
        's': _whole(561, 'u1830.med'),
        '6': _whole(685, 'u1830.fin'),
        'W': _whole(661, 'u1867.ini'),
        '9': _whole(571, 'u1867.med'),
        # c, j, y, r, f, w, ž
        # c and w also start words: their stem lead-in begins at the origin (a piece before
        # them draws its own stem there), so no ink lies before the start of a word
        'c': (580, [_g('u1834.med', 60), ('stem', 40, 100)]),
        'J': _whole(421, 'u1835.ini'),
        'j': _whole(550, 'u1835.med'),
        'Y': _whole(351, 'u1836.med'),
        'r': _whole(549, 'u1875.med'),
        'F': _whole(500, 'u1876.ini'),
        'f': _whole(560, 'u1876.med'),
        'w': (458, [_g('u1838.med'), ('stem', -50, 40)]),
        'R': _whole(253, 'u1870.med'),
        # Sibe letters of the Chinese loans: ts', dz, the fork of sy, ringed c and j
        '@': _whole(681, 'u186E.ini'),
        '!': _whole(681, 'u186F.ini'),
        '$': (1042, [_g('u186F.ini'), _g('u1873.med', 681)]),
        '#': (60, [('cut', 'u185F.fin', (-100, 364, 170, 1200), 0)]),
        '^': _whole(530, 'u1871.med'),
        '&': _whole(421, 'u1877.ini'),
        '*': _whole(530, 'u1877.med'),
        # punctuation
        ',': _whole(422, 'u1808'),
        '.': _whole(642, 'u1809'),
    }
    apply_fit(t, FITTED)
    t.update(copied_bytes(t))
    return t


# Advances and offsets fitted on the fitting words (measure/fit_sorvane.py, words of
# measure/fit-words.recipe): code: (advance, dx added to every part).
FITTED = {
    'a': (280, 0),
    '-': (105, 0),
    'i': (335, -20),
    'r': (565, 0),
    '1': (0, -20),
    'x': (282, 0),
    'I': (501, 8),
    'w': (466, 50),
    'c': (560, -40),
    'h': (556, 0),
    's': (581, 0),
    'n': (572, 0),
    'E': (304, 8),
    'Y': (391, 16),
    '>': (623, 0),
    'Q': (690, 0),
    'F': (490, -10),  # fitted (460, -40), moved 30 later with the word after it: ink from x = 0
    ']': (717, 0),
    'T': (757, 0),
    'd': (623, 0),
    'L': (496, -8),
    'W': (685, 0),
    '0': (0, -16),
    'J': (421, -16),
    'O': (634, 6),
    '9': (587, 0),
    'Z': (498, 0),
    'N': (842, 10),
}

# The dot and the ring follow different pieces, and where they belong depends on the
# piece: the dot of gi sits on the bow (`q1i`), the dot of gu and the ring of hu beside
# the u loop (`Q1`, `Q0`), the dot of g'a beside the bow (`(1`, where Noto's g'a
# ligature has it: the default dot would stand before the start of the word, above the
# glyph pane's top edge), while the default glyphs serve the rest (bu `B1`, ge and be
# `a1`, he and hi `q0`). For each (mark, code before it) listed here the font has a
# variant of the mark, moved by (dx, dy) Noto units from the default mark (after its
# fitted offset) and still zero-width; its 'calt' feature puts the variant after that
# code. Fitted on the fitting words that hold the pair (sorvane_measure --code q1); the
# dot of g'a, in one fitting word only, is where Noto's g'a ligature (u186C_1820.ini)
# draws it, 338 units after the default dot.
MARK_CONTEXTS = {
    ('1', 'q'): (270, 0),
    ('1', 'Q'): (40, 0),
    ('1', '('): (338, 0),
    ('0', 'Q'): (-200, 20),
}


def mark_variants(t, contexts=None):
    """{(mark, code before): (0, parts)}: the contextual glyphs of the marks."""
    contexts = MARK_CONTEXTS if contexts is None else contexts
    return {key: (0, [raised(moved(p, dx), dy) for p in t[key[0]][1]])
            for key, (dx, dy) in sorted(contexts.items())}


# Pieces that standard shaping draws otherwise after some codes, before one, or at the end
# of a word. Each entry is  (code, before, after): (advance, parts)  where `before` holds
# the codes right before it, nearest last ('' for any); `after` is the code that must
# follow it, '' for the end of the word (nothing follows), or None for whatever follows.
# Parts are placed from the code's origin, in Noto units as in the table; an advance of
# None keeps the code's own.
def context_forms(t):
    forms = {}
    # The final e of -ke after an e: Noto draws the feminine bow and its final e
    # (u1874.medFem u185D.fin), not the ke ligature's S-shaped tail (`E`). The bow `q`
    # and the leg `a` stand where the ligature has them; the final e starts where
    # Noto's does, 330 units into the bow, 680 - 330 = 350 before the end of the leg.
    # After u and i, and after a consonant, Noto keeps the ligature and so does `E`.
    for e in ('x', 'a', 'y', 'a1'):   # medial e, e after t/d, initial e, e with the dot of b, g
        forms[('E', e + 'qa', None)] = (None, [('glyph', 'u185D.fin', -350)])
    # The final ku after an e (-eku): the feminine bow and a separate final u, as Noto
    # draws it (u1874.medFem u1860.fin), instead of the ku ligature. Only at the end: a
    # ku or a gu/hu (with their marks) inside a word keeps the ligature.
    for e in ('x', 'a', 'a1'):
        forms[('Q', e, '')] = (None, [('glyph', 'u1874.medFem', 0), ('glyph', 'u1860.fin', 330),
                                      ('stem', -40, 60)])
    # The same bow before the final n of -ken and before the final i of -ki after an e:
    # Noto's e tooth and final n (u185D.med u1828.fin), its final i (u1873.fin), placed
    # from the start of the bow as Noto places them. An a before -ki is mostly the vowel
    # (alaki, buraki), after which Noto keeps the masculine ki; only an a after t or d is
    # an e there.
    for e in ('x', 'a', 'y', 'a1'):
        forms[('A', e + 'qa', None)] = (None, [('glyph', 'u185D.med', -350), ('glyph', 'u1828.fin', -86)])
    for e in ('x', 'y', 'a1', 'ta', 'Ta', '>a', ']a'):
        forms[('V', e + 'qi', None)] = (None, [('glyph', 'u1873.fin', -405)])
    # f before a final i (-fi): the rules draw the i-form of f with w's glyph (`w`); before
    # the final i Noto draws the medial f (u1876.med), 540 units long.
    forms[('w', '', 'I')] = (540, [('glyph', 'u1876.med', 0)])
    # A final ku, gu or hu after the u or o loop: the rules drop the stem pieces of such a
    # word (mumuhu, funtuhu), so the loop meets the bow at once, where Noto draws the medial
    # u or o (u1860.med) and a stem before the bow. The form draws the bow and its loop
    # 150 units later on a longer stem, and the marks after it move along.
    adv, parts = t['Q']
    for c in 'uo':
        forms[('Q', c, None)] = (adv + 150, [moved(p, 150) for p in parts] + [('stem', -30, 190)])
    # A word of two letters, a consonant and o or u (jo, go, ju, fu ...): the rules end it
    # with the loop that a longer word continues from (`o`, `u`); at the end of the word
    # Noto draws the final o or u with its tail (u1823.fin, u1860.fin). After t and d
    # before u (`T`, `]`: tu, du) the o loop stands for u.
    for c in 'KGHDT[]LMSWcJYwZ!@RFjr':
        o = 'u1860.fin' if c in 'T]' else 'u1823.fin'
        forms[('o', c, '')] = (None, [('glyph', o, 0), ('stem', -40, 60)])
        forms[('u', c, '')] = (None, [('glyph', 'u1860.fin', 0), ('stem', -40, 60)])
    return forms


class Form:
    """One contextual glyph: `code` drawn with `parts` after the codes `before` and
    before `after` (see context_forms). A stand-in draws its code unchanged: it lets a
    form after several codes see them all, as each rule sees only the glyph before it."""

    def __init__(self, code, before, after, adv, parts, stand_in=False):
        self.code, self.before, self.after = code, before, after
        self.adv, self.parts, self.stand_in = adv, parts, stand_in

    def key(self):
        return (self.code, self.before, self.after)


def contextual_forms(t, contexts=None, forms=None):
    """Every contextual glyph, in the order its rule is tried: the marks' variants
    (MARK_CONTEXTS), the stand-ins, then the forms of context_forms. A form after the
    codes c1..cn follows the stand-in of cn after c1..cn-1, which follows that of cn-1,
    and so on."""
    forms = context_forms(t) if forms is None else forms
    out = [Form(mark, before, None, adv, parts)
           for (mark, before), (adv, parts) in mark_variants(t, contexts).items()]
    keys = {f.key() for f in out} | set(forms)
    for code, before, after in sorted(forms, key=str):
        for n in range(1, len(before)):
            key = (before[n], before[:n], None)
            if key not in keys:
                keys.add(key)
                out.append(Form(before[n], before[:n], None, t[before[n]][0], t[before[n]][1], stand_in=True))
    for (code, before, after), (adv, parts) in sorted(forms.items(), key=str):
        out.append(Form(code, before, after, t[code][0] if adv is None else adv, parts))
    return out


# The codes the fitting visits, most frequent first (rare ones keep the table's values).
FIT_ORDER = 'a-ioryq1mlbxIuVXwchsn0eEYBHjgJS[>Q<OtGF9ZMD]TdUfNLWK'


def moved(part, dx):
    if part[0] == 'stem':
        return ('stem', part[1] + dx, part[2] + dx)
    if part[0] == 'cut':
        return part[:3] + (part[3] + dx,) + tuple(part[4:])
    return part[:2] + (part[2] + dx,) + tuple(part[3:])


def raised(part, dy):
    """The part moved by dy across the stem (glyphs and cut pieces only)."""
    if dy == 0:
        return part
    at = {'cut': 4, 'glyph': 3}[part[0]]
    old = part[at] if len(part) > at else 0
    return part[:at] + (old + dy,) + tuple(part[at + 1:])


def apply_fit(t, fits):
    for code, (adv, dx) in fits.items():
        t[code] = (adv, [moved(p, dx) for p in t[code][1]])


def copied_bytes(t):
    """Bytes the converter passes on unchanged; none of them may draw a box."""
    c = {
        "'": (0, []),                      # the apostrophe of k' g' h' ts': the letter says it all
        'z': _whole(328, 'u1870.fin'),     # a word-final ž
        '8': _whole(500, 'u1818'),         # Mongolian digit eight
        '?': t['.'],
        ':': _whole(422, 'u1804'),         # Mongolian colon
        ';': t[','],
        ' ': (400, []),
        'k': t['q'],                       # never produced; drawn as the letter would be
        'v': t['o'],
        'C': t['c'],
    }
    for ch in '"%+/=\\_`{|}~':
        c[ch] = (200, [('stem', -30, 230)])  # an unknown sign keeps the stem going
    return c


def vertical_metrics(ymin, ymax, upm):
    """Ascent and descent that centre the ink in the glyph pane.

    The program draws with the top of the character cell at x = 50 of a 61-px pane
    and turns the line by 270 degrees, so the ascent decides where the stem lies."""
    px = EM_PX / upm
    ascent = round((ymin + ymax) / 2 + (CELL_TOP_PX - PANE_PX / 2) / px)
    descent = upm - ascent
    low, high = CELL_TOP_PX - (ascent - ymin) * px, CELL_TOP_PX + (ymax - ascent) * px
    assert 0 <= low and high <= PANE_PX, (low, high)  # the ink of any glyph fits the pane
    return ascent, descent


def name_strings(version):
    return {
        'copyright': 'Copyright 2018 Google Inc. All Rights Reserved. '
                     'Copyright 2026 the Manchu typing tutor developers (Sorvane: pieces, '
                     'glyph codes and metrics).',
        'familyName': 'Sorvane',
        'styleName': 'Regular',
        'uniqueFontIdentifier': 'Sorvane-Regular;%s;SRVN' % version,
        'fullName': 'Sorvane Regular',
        'version': 'Version %s' % version,
        'psName': 'Sorvane-Regular',
        'manufacturer': 'Manchu typing tutor developers',
        'description': 'Manchu display font of the typing tutor: one glyph per glyph code '
                       'of its converter. Derived from Noto Sans Mongolian (Google Inc., '
                       'SIL Open Font License 1.1); outlines cut, moved and scaled.',
        'licenseDescription': 'This Font Software is licensed under the SIL Open Font '
                              'License, Version 1.1. This license is available with a FAQ '
                              'at: https://openfontlicense.org',
        'licenseInfoURL': 'https://openfontlicense.org',
    }
