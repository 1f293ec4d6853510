#!/usr/bin/python3
"""Key to pixel: the time from a key press sent to the X server until the typed text's
glyph pane shows the change on the screen, for the Windows edition under Wine and for
the Linux edition, measured the same way in one run.

  key_to_pixel.py --windows-bin DIR --linux-program build/bin/Tarnwick [--keys N]

Each edition runs on an Xvfb screen of its own. After a run has started, the key "a" and
Backspace take turns in the input box (each changes Picture2: the script of "a" appears
and goes again). A key is a press and a release through XTest; the pane is then read
from the screen (XGetImage of its rectangle) until it differs from before. The figures
include the X server's round trips, the same for both editions.
"""
import argparse
import ctypes
import ctypes.util
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'win32', 'tests'))
from controlids import control_id  # noqa: E402
from winesession import WineSession, _end_with_parent  # noqa: E402
from wineui import Probe, Screen, open_file, wait_until  # noqa: E402

PICTURE2, PICTURE1, IMGSTART = map(control_id, ['Picture2', 'Picture1', 'ImgStart'])


class X:
    """A connection to the screen: keys through XTest, pixels through XGetImage."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL(ctypes.util.find_library('X11'))
        self.xtst = ctypes.CDLL(ctypes.util.find_library('Xtst'))
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.c_void_p
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                       ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.display = self.x11.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError('cannot open display ' + display)
        self.root = self.x11.XDefaultRootWindow(self.display)

    def key(self, name):
        code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))
        self.xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
        self.xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.x11.XFlush(self.display)

    def pixels(self, box):
        """The bytes of the screen in box (x, y, w, h)."""
        x, y, w, h = box
        image = self.x11.XGetImage(self.display, self.root, x, y, w, h, 0xFFFFFFFF, 2)   # ZPixmap

        class XImage(ctypes.Structure):
            _fields_ = [('width', ctypes.c_int), ('height', ctypes.c_int), ('xoffset', ctypes.c_int),
                        ('format', ctypes.c_int), ('data', ctypes.c_void_p), ('byte_order', ctypes.c_int),
                        ('bitmap_unit', ctypes.c_int), ('bitmap_bit_order', ctypes.c_int),
                        ('bitmap_pad', ctypes.c_int), ('depth', ctypes.c_int), ('bytes_per_line', ctypes.c_int)]
        info = XImage.from_address(image)
        data = ctypes.string_at(info.data, info.bytes_per_line * info.height)
        self.x11.XDestroyImage(image)
        return data


def measure(x, pane_box, keys):
    """Milliseconds from each key to the pane's change on the screen."""
    times = []
    before = x.pixels(pane_box)
    for i in range(keys):
        start = time.perf_counter()
        x.key('a' if i % 2 == 0 else 'BackSpace')
        while True:
            now = x.pixels(pane_box)
            if now != before:
                break
            if time.perf_counter() - start > 2:
                raise RuntimeError('the pane did not change within 2 s after key %d' % i)
        times.append((time.perf_counter() - start) * 1000)
        before = now
        time.sleep(0.03)   # a learner's pace, well above the latency
    return times


def report(name, times):
    times = sorted(times)
    p = lambda q: times[min(len(times) - 1, int(q * len(times)))]
    print('%-34s median %6.2f ms   p90 %6.2f ms   p99 %6.2f ms   (%d keys)'
          % (name, statistics.median(times), p(0.9), p(0.99), len(times)), flush=True)


def windows_edition(args, lesson):
    with WineSession(parent=args.work) as wine:
        program = wine.start([wine.windows_path(os.path.join(args.windows_bin, 'Tarnwick.exe'))])
        probe = Probe(wine, os.path.join(args.windows_bin, 'tarnwick_probe.exe'))
        screen = Screen(wine)
        try:
            main = probe.wait_top('TarnwickForm1', 'Velmora')
            open_file(probe, screen, main.child(IMGSTART), wine.windows_path(lesson))
            wait_until(lambda: probe.top('TarnwickForm1').child(PICTURE1).text, 10, 'the first word')
            screen.focus('Velmora')
            pane = probe.top('TarnwickForm1').child(PICTURE2).rect
            return measure(X(wine.display), pane, args.keys)
        finally:
            probe.close()
            program.kill()


def linux_edition(args, lesson):
    session = WineSession()   # only its screen
    session._start_screen()
    try:
        env = dict(os.environ, DISPLAY=session.display, QT_QPA_PLATFORM='xcb',
                   XDG_RUNTIME_DIR=tempfile.mkdtemp(dir=args.work))
        program = subprocess.Popen([args.linux_program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   preexec_fn=_end_with_parent)
        xdo = lambda *a: subprocess.run(['xdotool'] + [str(v) for v in a], env=env, capture_output=True, text=True).stdout.strip()
        try:
            window = wait_until(lambda: xdo('search', '--name', '^Velmora$').split()[:1], 20, 'the Linux window')[0]
            shell = dict(line.split('=', 1) for line in xdo('getwindowgeometry', '--shell', window).splitlines())
            left, top = int(shell['X']), int(shell['Y'])
            px = lambda twips: round(twips / 15)
            xdo('mousemove', left + px(5700) + 40, top + px(660) + 10, 'click', '1')   # ImgStart
            time.sleep(1.5)
            xdo('type', '--delay', '20', lesson)
            xdo('key', 'Return')
            time.sleep(1.5)
            xdo('windowfocus', '--sync', window)
            pane = (left + px(1980), top + px(1500), px(1215), px(2655))   # Picture2
            return measure(X(session.display), pane, args.keys)
        finally:
            program.kill()
    finally:
        session.xvfb.terminate()
        session.xvfb.wait(timeout=10)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--windows-bin', required=True)
    parser.add_argument('--linux-program', required=True)
    parser.add_argument('--keys', type=int, default=200)
    args = parser.parse_args()
    args.work = tempfile.mkdtemp(prefix='tarnwick-key-to-pixel-')
    try:
        lesson = os.path.join(args.work, 'words.txt')
        with open(lesson, 'w', newline='') as f:
            f.write('manju\r\n' * 10)
        report('Linux edition (Qt, xcb)', linux_edition(args, lesson))
        report('Windows edition (Win32, Wine 8)', windows_edition(args, lesson))
    finally:
        shutil.rmtree(args.work, ignore_errors=True)


if __name__ == '__main__':
    main()
