#!/usr/bin/python3
"""Fits the advance and the offset of Sorvane's glyphs on the fitting words.

Usage: fit_sorvane.py BUILD_DIR [CODES] [ROUNDS]

Coordinate descent: for each code (most frequent first) try a few advances and offsets
around the current ones, build a trial font (build_sorvane.py --try) and keep a change
when the mean of the tolerant and the DTW F-score over the fitting words that hold the
code improves. The words come from fit-words.recipe, which shares no line with
measure-words.recipe, so the measured figures stay honest. Prints the fitted values in
the form of sorvane_glyphs.FITTED.
"""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FONT_DIR = os.path.dirname(HERE)
sys.path.insert(0, FONT_DIR)
import sorvane_glyphs  # noqa: E402

NOTO = '/usr/share/fonts/truetype/noto/NotoSansMongolian-Regular.ttf'
STEPS = (-40, -20, -8, 8, 20, 40)


def measure(build_dir, trials, code):
    ttf = os.path.join(build_dir, 'fit-trial.ttf')
    subprocess.run(['/usr/bin/python3', os.path.join(FONT_DIR, 'build_sorvane.py'), NOTO, ttf,
                    '1.000', '--try'] + ['%s=%d,%d' % (c, a, d) for c, (a, d) in trials.items()],
                   check=True, capture_output=True)
    out = subprocess.run([os.path.join(build_dir, 'bin', 'sorvane_measure'), '--sorvane', ttf,
                          '--recipe', os.path.join(HERE, 'fit-words.recipe'), '--code', code,
                          '--brief'], check=True, capture_output=True, text=True,
                         env=dict(os.environ, QT_QPA_PLATFORM='offscreen')).stdout
    m = re.search(r'f2 mean ([\d.]+).*dtw ([\d.]+)', out)
    return (float(m.group(1)) + float(m.group(2))) / 2 if m else 0.0


def main():
    build_dir = sys.argv[1]
    table = sorvane_glyphs.glyph_table()
    codes = sys.argv[2] if len(sys.argv) > 2 else sorvane_glyphs.FIT_ORDER
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    # dx is relative to the table; the advance is absolute.
    state = {c: (table[c][0], 0) for c in codes}
    for _ in range(rounds):
        for code in codes:
            best = measure(build_dir, state, code)
            for which in (0, 1):
                if which == 0 and table[code][0] == 0:
                    continue  # marks keep their zero advance
                improved = True
                while improved:
                    improved = False
                    for step in STEPS:
                        trial = dict(state)
                        a, d = trial[code]
                        trial[code] = (a + step, d) if which == 0 else (a, d + step)
                        score = measure(build_dir, trial, code)
                        if score > best + 1e-4:
                            best, state, improved = score, trial, True
                            break
            print('%r: %r,  # %.4f' % (code, state[code], best), flush=True)
    print('FITTED = {')
    for c in codes:
        if state[c] != (table[c][0], 0):
            print('    %r: %r,' % (c, state[c]))
    print('}')


if __name__ == '__main__':
    main()
