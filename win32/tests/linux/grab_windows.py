#!/usr/bin/python3
"""Pictures of one build's windows under Wine, and their comparison pixel by pixel: for
checking that a change to how the windows are made leaves what they show alone.

  grab_windows.py grab --windows-bin DIR --out DIR [--dpi 96 192]
  grab_windows.py compare BEFORE AFTER

grab starts DIR's Tarnwick.exe (beside it Brontel.dll, Sorvane.ttf, tarnwick_probe.exe)
at each resolution and saves, as DPI-NAME.png: the main window as it opens (main), the
About window (about), and the main window with a lesson started and the hint shown
before any letter, so that no clock runs (run); the caret does not blink. compare prints, for each picture of
BEFORE, how many pixels AFTER has different, and exits 1 when any picture differs or is
missing.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

from PIL import Image, ImageChops

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from controlids import control_id  # noqa: E402
from winesession import WineSession  # noqa: E402
from wineui import Probe, Screen, open_file, wait_until  # noqa: E402

TITLE, ABOUT = 'Velmora', 'About Pelquin'
IMGABOUT, IMGSTART, PICTURE1, LABEL1 = map(control_id, ['ImgAbout', 'ImgStart', 'Picture1', 'Label1'])
LESSON = ['manju', 'bithe']


def settled(screen, box):
    """The picture of `box` once two grabs a moment apart agree (a repaint has ended)."""
    last = None
    for _ in range(40):
        image = screen.grab(box).convert('RGB')
        if last is not None and not ImageChops.difference(image, last).getbbox():
            return image
        last = image
        subprocess.run(['sleep', '0.15'])
    raise AssertionError('the window kept changing')


def grab(args):
    work = tempfile.mkdtemp(prefix='tarnwick-grab-')
    try:
        folder = os.path.join(work, 'Tarnwick')
        os.makedirs(folder)
        for name in ['Tarnwick.exe', 'Brontel.dll', 'Sorvane.ttf']:
            shutil.copy(os.path.join(args.windows_bin, name), folder)
        lesson = os.path.join(folder, 'grab.txt')
        with open(lesson, 'w', newline='') as f:
            f.write(''.join(w + '\r\n' for w in LESSON))
        os.makedirs(args.out, exist_ok=True)
        with WineSession(dpi=96, parent=work) as wine:
            screen = Screen(wine)
            # A caret that does not blink: the same in every picture.
            wine.import_registry([r'[HKEY_CURRENT_USER\Control Panel\Desktop]', '"CursorBlinkRate"="-1"'])
            for dpi in args.dpi:
                wine.set_dpi(dpi)
                program = wine.start([wine.windows_path(os.path.join(folder, 'Tarnwick.exe'))])
                probe = Probe(wine, os.path.join(args.windows_bin, 'tarnwick_probe.exe'))
                try:
                    def save(window, name):
                        path = os.path.join(args.out, '%d-%s.png' % (dpi, name))
                        settled(screen, window.box()).save(path)
                        print('saved', path, window.rect)

                    main = probe.wait_top('TarnwickForm1', TITLE)
                    save(main, 'main')
                    screen.click(*main.child(IMGABOUT).centre())
                    about = probe.wait_top('#32770', ABOUT)
                    save(about, 'about')
                    screen.click(*about.child(1).centre())
                    probe.wait_top('#32770', ABOUT, gone=True)

                    open_file(probe, screen, main.child(IMGSTART), WineSession.windows_path(lesson))
                    wait_until(lambda: probe.top('TarnwickForm1', TITLE).child(PICTURE1).text, 10, 'the first word')
                    screen.focus(TITLE)
                    screen.keys('F1')
                    wait_until(lambda: probe.top('TarnwickForm1', TITLE).child(LABEL1).visible, 10, 'the hint')
                    save(probe.top('TarnwickForm1', TITLE), 'run')
                finally:
                    probe.close()
                    program.kill()
                    wine.stop_wine()
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


def compare(args):
    failed = False
    for name in sorted(os.listdir(args.before)):
        if not name.endswith('.png'):
            continue
        after_path = os.path.join(args.after, name)
        if not os.path.exists(after_path):
            print('%s: missing in %s' % (name, args.after))
            failed = True
            continue
        a = Image.open(os.path.join(args.before, name)).convert('RGB')
        b = Image.open(after_path).convert('RGB')
        if a.size != b.size:
            print('%s: size %s before, %s after' % (name, a.size, b.size))
            failed = True
            continue
        diff = ImageChops.difference(a, b).convert('L')
        count = sum(1 for v in diff.getdata() if v)
        print('%s: %dx%d, %d pixels differ%s' % (name, a.size[0], a.size[1], count,
                                                  ' in %s' % (diff.getbbox(),) if count else ''))
        failed |= count > 0
    return 1 if failed else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest='command', required=True)
    g = sub.add_parser('grab')
    g.add_argument('--windows-bin', required=True)
    g.add_argument('--out', required=True)
    g.add_argument('--dpi', type=int, nargs='+', default=[96, 192])
    c = sub.add_parser('compare')
    c.add_argument('before')
    c.add_argument('after')
    args = parser.parse_args()
    return grab(args) if args.command == 'grab' else compare(args)


if __name__ == '__main__':
    sys.exit(main())
