#!/usr/bin/python3
"""Pictures of each edition's windows in a fixed set of states, and their comparison pixel
by pixel: for showing that a change to how the windows are made leaves what they show
alone. The programs are driven from outside only (keys, clicks at fixed places of the
window, the screen's pixels), so the tool does not depend on how they are built.

  pixels.py capture --edition qt    --bin DIR  --out DIR   # DIR holds Tarnwick (Linux)
  pixels.py capture --edition win32 --bin DIR  --out DIR   # DIR holds Tarnwick.exe, Brontel.dll, Sorvane.ttf
  pixels.py capture --edition web   --site DIR --out DIR   # the web edition's static folder
  pixels.py compare BEFORE AFTER [--diff DIR]

See README.md beside this file for the states, what is masked and why.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageChops, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
sys.path.insert(0, os.path.join(ROOT, 'win32', 'tests'))

TITLE, ABOUT_TITLE = 'Velmora', 'About Pelquin'
# The practice file: "manju" typed with one wrong letter, then right, then "hu" ends the run.
LESSON = ['manju', 'hu']
# Places in the main window's client area at 96 dots per inch (scaled with the resolution):
# the About button, and the clock and speed, which show real time and are painted over
# (MASK_COLOUR) in the pictures taken while the clock runs.
ABOUT_BUTTON = (547, 55)
MAIN_CLIENT = (614, 336)
CLOCK_AND_SPEED = [(66, 296, 142, 322), (176, 296, 262, 322)]   # left, top, right, bottom
MASK_COLOUR = (255, 0, 255)
# Pictures taken while the clock runs (or after it ran): these get the mask.
CLOCKED = {'typed', 'next', 'end'}


def mask(image, scale=1.0, offset=(0, 0)):
    ox, oy = offset
    for l, t, r, b in CLOCK_AND_SPEED:
        ImageDraw.Draw(image).rectangle([ox + round(l * scale), oy + round(t * scale),
                                         ox + round(r * scale) - 1, oy + round(b * scale) - 1], fill=MASK_COLOUR)
    return image


class Xvfb:
    """An X screen of our own at 96 dots per inch, no window manager."""

    def __init__(self, size='1280x1024x24'):
        from winesession import start_xvfb
        self.proc, self.display = start_xvfb(size, '-dpi', '96')
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop('WAYLAND_DISPLAY', None)

    def close(self):
        self.proc.terminate()
        self.proc.wait(timeout=10)


class Desktop:
    """One desktop program on an X screen, seen through xdotool and the screen's pixels."""

    def __init__(self, session, scale=1.0):
        from wineui import Screen
        self.screen = Screen(session)
        self.scale = scale

    def windows(self, name='.'):
        try:
            return self.screen.xdotool('search', '--onlyvisible', '--name', name).split()
        except subprocess.CalledProcessError:   # xdotool ends with 1 when it finds none
            return []

    def wait(self, predicate, what, timeout=20):
        from wineui import wait_until
        return wait_until(predicate, timeout, what)

    def wait_new_window(self, known, name='.', what='a new window'):
        return self.wait(lambda: [w for w in self.windows(name) if w not in known], what)[0]

    def box(self, window):
        shell = self.screen.xdotool('getwindowgeometry', '--shell', window)
        g = dict(line.split('=', 1) for line in shell.splitlines() if '=' in line)
        x, y, w, h = (int(g[k]) for k in ('X', 'Y', 'WIDTH', 'HEIGHT'))
        return (x, y, x + w, y + h)

    def picture(self, window):
        """The window's pixels once they stand still: two grabs a moment apart agree, then the
        lightest of each pixel over a second and a half, so that a blinking caret (dark on
        the white input box) is never in the picture, whichever phase it is in."""
        last = None
        for _ in range(60):
            image = self.screen.grab(self.box(window)).convert('RGB')
            if last is not None and image.size == last.size and not ImageChops.difference(image, last).getbbox():
                break
            last = image
            time.sleep(0.15)
        else:
            raise AssertionError('the window kept changing')
        for _ in range(10):
            time.sleep(0.15)
            frame = self.screen.grab(self.box(window)).convert('RGB')
            if frame.size == image.size:
                image = ImageChops.lighter(image, frame)
        return image

    def keys(self, window, *names):
        self.screen.xdotool('windowfocus', '--sync', window)
        self.screen.keys(*names)

    def type(self, window, text):
        self.screen.xdotool('windowfocus', '--sync', window)
        self.screen.type(text)

    def client_origin(self, window):
        """Where the main window's client area starts in its picture: Wine draws the frame
        and title bar inside the X window (no window manager), Qt's X window is the client
        area. Told from the window's size against the client area's, borders alike."""
        left, top, right, bottom = self.box(window)
        width, height = (round(n * self.scale) for n in MAIN_CLIENT)
        border = (right - left - width) // 2
        return border, bottom - top - height - border

    def click(self, window, x, y):
        left, top, _, _ = self.box(window)
        ox, oy = self.client_origin(window)
        self.screen.click(left + ox + round(x * self.scale), top + oy + round(y * self.scale))


def run_states(desk, out, prefix, lesson_path):
    """The fixed states, the same in both desktop editions, saved as PREFIX-STATE.png. After
    keys, a state is taken only once the window no longer looks as before them (keys sent
    before the program is ready for them would otherwise be lost, or caught half done)."""
    def save(window, state, unlike=None):
        end = time.time() + 20
        while True:
            image = desk.picture(window)
            if state in CLOCKED:
                mask(image, desk.scale, desk.client_origin(window))
            if unlike is None or image.size != unlike.size or ImageChops.difference(image, unlike).getbbox():
                break
            if time.time() > end:
                raise AssertionError('the window did not change for ' + state)
        path = os.path.join(out, '%s-%s.png' % (prefix, state))
        image.save(path)
        print('saved', path, '%dx%d' % image.size, flush=True)
        return image

    main = desk.wait(lambda: desk.windows('^%s$' % TITLE), 'the main window')[0]
    shown = save(main, 'start')

    known = desk.windows()
    desk.keys(main, 'ctrl+o')
    dialog = desk.wait_new_window(known, what='the Open dialog')
    time.sleep(1)
    desk.type(dialog, lesson_path)
    desk.keys(dialog, 'Return')
    desk.wait(lambda: dialog not in desk.windows(), 'the Open dialog to close')
    desk.wait(lambda: desk.picture(main) != shown, 'the first word')
    shown = desk.picture(main)
    desk.keys(main, 'F1')                       # the hint, before any letter: no clock yet
    shown = save(main, 'opened', shown)
    desk.keys(main, 'm', 'x')                   # a right letter and a wrong one: the cross
    shown = save(main, 'typed', mask(shown, desk.scale, desk.client_origin(main)))
    desk.keys(main, 'BackSpace', 'a', 'n', 'j', 'u')   # the word right: the check mark, the next word
    shown = save(main, 'next', shown)

    known = desk.windows()
    desk.keys(main, 'h', 'u')                   # the last word: the run ends with its message
    box = desk.wait_new_window(known, '^%s$' % TITLE, 'the message at the end of the run')
    save(box, 'message')
    save(main, 'end', shown)
    desk.keys(box, 'Return')
    desk.wait(lambda: box not in desk.windows(), 'the message to close')

    known = desk.windows()
    desk.click(main, *ABOUT_BUTTON)
    about = desk.wait_new_window(known, '^%s$' % ABOUT_TITLE, 'the About window')
    save(about, 'about')
    desk.keys(about, 'Return')
    desk.wait(lambda: about not in desk.windows(), 'the About window to close')


def write_lesson(folder):
    path = os.path.join(folder, 'pixels.txt')
    with open(path, 'w', newline='') as f:
        f.write(''.join(w + '\r\n' for w in LESSON))
    return path


def capture_qt(args):
    program = os.path.join(os.path.abspath(args.bin), 'Tarnwick')
    work = tempfile.mkdtemp(prefix='tarnwick-pixels-')
    screen = Xvfb()
    proc = None
    try:
        lesson = write_lesson(work)
        # The program's own settings and caches start empty; Qt's scaling is left alone.
        env = dict(screen.env, HOME=work, XDG_CONFIG_HOME=work, XDG_CACHE_HOME=work, XDG_DATA_HOME=work,
                   QT_QPA_PLATFORM='xcb', LC_ALL='C.UTF-8')
        for name in ('QT_SCALE_FACTOR', 'QT_SCREEN_SCALE_FACTORS', 'QT_FONT_DPI', 'QT_QPA_PLATFORMTHEME',
                     'QT_STYLE_OVERRIDE'):
            env.pop(name, None)
        screen.env = env
        proc = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, cwd=work)
        run_states(Desktop(screen), args.out, 'qt', lesson)
    finally:
        if proc:
            proc.kill()
            proc.wait()
        screen.close()
        shutil.rmtree(work, ignore_errors=True)


def capture_win32(args):
    from winesession import WineSession
    work = tempfile.mkdtemp(prefix='tarnwick-pixels-')
    try:
        folder = os.path.join(work, 'Tarnwick')
        os.makedirs(folder)
        for name in ['Tarnwick.exe', 'Brontel.dll', 'Sorvane.ttf']:
            shutil.copy(os.path.join(args.bin, name), folder)
        lesson = write_lesson(folder)
        with WineSession(dpi=96, parent=work) as wine:
            # A caret that does not blink.
            wine.import_registry([r'[HKEY_CURRENT_USER\Control Panel\Desktop]', '"CursorBlinkRate"="-1"'])
            for dpi in args.dpi:
                wine.set_dpi(dpi)
                program = wine.start([wine.windows_path(os.path.join(folder, 'Tarnwick.exe'))],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                try:
                    run_states(Desktop(wine, dpi / 96), args.out, 'win32-%d' % dpi, WineSession.windows_path(lesson))
                finally:
                    program.kill()
                    wine.stop_wine()
    finally:
        shutil.rmtree(work, ignore_errors=True)


def capture_web(args):
    work = tempfile.mkdtemp(prefix='tarnwick-pixels-')
    try:
        lesson = write_lesson(work)
        subprocess.run(['node', os.path.join(HERE, 'web.mjs'), '--site', os.path.abspath(args.site),
                        '--out', os.path.abspath(args.out), '--lesson', lesson,
                        '--about', '%d,%d' % ABOUT_BUTTON], check=True)
        # The window fills the viewport at its own size: the mask lies where the desktop's does.
        for state in CLOCKED:
            path = os.path.join(args.out, 'web-%s.png' % state)
            mask(Image.open(path).convert('RGB')).save(path)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def capture(args):
    os.makedirs(args.out, exist_ok=True)
    {'qt': capture_qt, 'win32': capture_win32, 'web': capture_web}[args.edition](args)
    return 0


def compare(args):
    """Per picture: identical, or how many pixels differ and where; a diff picture for each
    that differs (the before picture faded, the differing pixels red)."""
    failed = False
    names = sorted(set(n for d in (args.before, args.after) for n in os.listdir(d) if n.endswith('.png')))
    if not names:
        print('no pictures in %s or %s' % (args.before, args.after))
        return 1
    if args.diff:
        os.makedirs(args.diff, exist_ok=True)
    for name in names:
        paths = [os.path.join(d, name) for d in (args.before, args.after)]
        missing = [p for p in paths if not os.path.exists(p)]
        if missing:
            print('%-24s missing: %s' % (name, ', '.join(missing)))
            failed = True
            continue
        a, b = (Image.open(p).convert('RGB') for p in paths)
        if a.size != b.size:
            print('%-24s DIFFERS: %dx%d before, %dx%d after' % ((name,) + a.size + b.size))
            failed = True
            continue
        diff = ImageChops.difference(a, b).convert('L').point(lambda v: 255 if v else 0)
        box = diff.getbbox()
        if not box:
            print('%-24s identical (%dx%d)' % ((name,) + a.size))
            continue
        count = diff.histogram()[255]
        print('%-24s DIFFERS: %d pixels in x %d..%d, y %d..%d' % (name, count, box[0], box[2] - 1, box[1], box[3] - 1))
        failed = True
        if args.diff:
            faded = Image.blend(a, Image.new('RGB', a.size, (255, 255, 255)), 0.7)
            faded.paste(Image.new('RGB', a.size, (255, 0, 0)), mask=diff)
            faded.save(os.path.join(args.diff, name))
    print('%d pictures, %s' % (len(names), 'some DIFFER' if failed else 'all identical'))
    return 1 if failed else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest='command', required=True)
    c = sub.add_parser('capture')
    c.add_argument('--edition', required=True, choices=['qt', 'win32', 'web'])
    c.add_argument('--bin', help='the program folder (qt, win32)')
    c.add_argument('--site', help='the static folder (web)')
    c.add_argument('--out', required=True)
    c.add_argument('--dpi', type=int, nargs='+', default=[96, 192], help='win32: the resolutions')
    d = sub.add_parser('compare')
    d.add_argument('before')
    d.add_argument('after')
    d.add_argument('--diff', help='folder for the diff pictures')
    args = parser.parse_args()
    if args.command == 'capture':
        if (args.edition == 'web') != bool(args.site) or (args.edition != 'web') != bool(args.bin):
            parser.error('--bin for qt and win32, --site for web')
        return capture(args)
    return compare(args)


if __name__ == '__main__':
    sys.exit(main())
