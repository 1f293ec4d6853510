"""What a test of the real Windows program sees and does, from outside it: the windows
(read by tarnwick_probe.exe, a second Windows program in the same Wine session), the
screen's pixels (read from the X server), and real input (xdotool).
"""
import os
import subprocess
import time

from PIL import Image, ImageGrab


class Window:
    def __init__(self, fields):
        self.depth = int(fields[0])
        self.hwnd = int(fields[1])
        self.cls = fields[2]
        self.id = int(fields[3])
        self.visible = fields[4] == '1'
        self.enabled = fields[5] == '1'
        x, y, w, h = map(int, fields[6].split())
        self.rect = (x, y, w, h)
        self.text = fields[7].replace('\\n', '\n') if len(fields) > 7 else ''
        self.children = []

    def child(self, id_):
        return next((c for c in self.children if c.id == id_), None)

    def centre(self):
        x, y, w, h = self.rect
        return x + w // 2, y + h // 2

    def box(self):
        x, y, w, h = self.rect
        return (x, y, x + w, y + h)

    def __repr__(self):
        return '<%s %d %r%s>' % (self.cls, self.id, self.text, '' if self.visible else ' hidden')


class Probe:
    """tarnwick_probe.exe serve, running in the session."""

    def __init__(self, wine, exe):
        self.proc = wine.start([wine.windows_path(exe), 'serve'], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL)

    def ask(self, command):
        self.proc.stdin.write((command + '\n').encode())
        self.proc.stdin.flush()
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise RuntimeError('the probe ended')
            line = line.decode('utf-8').rstrip('\r\n')
            if line == '.':
                return lines
            lines.append(line)

    def windows(self):
        """The visible top-level windows, each with its children."""
        tops, stack = [], []
        for line in self.ask('windows'):
            w = Window(line.split('\t'))
            del stack[w.depth:]
            (stack[-1].children if stack else tops).append(w)
            stack.append(w)
        return tops

    def top(self, cls=None, text=None):
        for w in self.windows():
            if (cls is None or w.cls == cls) and (text is None or w.text == text):
                return w
        return None

    def wait_top(self, cls=None, text=None, gone=False, timeout=15):
        end = time.time() + timeout
        while time.time() < end:
            w = self.top(cls, text)
            if (w is None) == gone:
                return w
            time.sleep(0.05)
        raise AssertionError('%s window %s %s did not %s' % (cls or '', text or '', '', 'go' if gone else 'appear'))

    def focus(self):
        """(active window, window with the keyboard) of the foreground thread, 0 for none."""
        active, focus = self.ask('focus')[0].split('\t')
        return int(active), int(focus)

    def list_items(self, hwnd):
        return self.ask('list %d' % hwnd)

    def close(self):
        self.proc.stdin.close()
        self.proc.wait(timeout=10)


class Screen:
    def __init__(self, wine):
        self.wine = wine

    def grab(self, box=None):
        image = ImageGrab.grab(xdisplay=self.wine.display)
        return image.crop(box) if box else image

    def pixel(self, x, y):
        return self.grab((x, y, x + 1, y + 1)).convert('RGB').getpixel((0, 0))

    def xdotool(self, *args):
        return subprocess.run(['xdotool'] + [str(a) for a in args], env=self.wine.env, check=True,
                              capture_output=True, text=True).stdout.strip()

    def click(self, x, y):
        self.xdotool('mousemove', x, y, 'click', 1)

    def focus(self, title):
        """Gives the keyboard to the top-level window with this title (no window manager
        runs to do it)."""
        ids = self.xdotool('search', '--name', '^%s$' % title).split()
        if not ids:
            raise AssertionError('no window titled %s on the screen' % title)
        self.xdotool('windowfocus', '--sync', ids[0])

    def keys(self, *names):
        self.xdotool('key', '--delay', 30, *names)

    def type(self, text):
        self.xdotool('type', '--delay', 30, text)


def ink(image, threshold=128):
    """The set of dark pixels of a picture."""
    grey = image.convert('L')
    w, h = grey.size
    data = grey.load()
    return {(x, y) for y in range(h) for x in range(w) if data[x, y] < threshold}


def far_pixels(a, b, reach=1):
    """Pixels of ink in `a` with no ink of `b` within `reach` pixels, and the other way round:
    what a shifted, missing or extra stroke, dot or ring leaves, while the antialiased edge
    of the same stroke drawn by another rasteriser does not count."""
    def near(s, p):
        x, y = p
        return any((x + dx, y + dy) in s for dx in range(-reach, reach + 1) for dy in range(-reach, reach + 1))
    return sum(1 for p in a if not near(b, p)) + sum(1 for p in b if not near(a, p))


def open_file(probe, screen, button, path):
    """Clicks `button` (the window's ImgStart) and answers the Open dialog with the Windows
    `path`, typed as a learner types it."""
    screen.click(*button.centre())
    probe.wait_top('#32770', 'Open')
    screen.focus('Open')
    screen.type(path)
    screen.keys('Return')
    probe.wait_top('#32770', 'Open', gone=True)


def wait_until(predicate, timeout=10, what='the condition'):
    end = time.time() + timeout
    while time.time() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError('timed out waiting for %s' % what)
