#!/usr/bin/python3
"""A whole practice run of the real Tarnwick.exe under Wine on an Xvfb screen, driven
only by real input (xdotool: mouse clicks and keys) and checked only from outside the
program: window texts and states (tarnwick_probe.exe), and the screen's pixels, whose
glyph panes must show the ink of the Linux window's drawing of the same words.

  real_run.py --windows-bin DIR --reference pane_reference --font Sorvane.ttf
              [--lessons DIR] [--shots DIR]

DIR holds Tarnwick.exe, Brontel.dll, Sorvane.ttf, tarnwick_probe.exe and start_probe.exe
of one build (x64 or x86). The words of the run need Sorvane's contextual alternates
(calt) to come out right. Then the keyboard: txtInput has it back, without a click, after
a message box, the About window, a cancelled Open dialog and a switch to another program.
After the run at 100 % (96 dots per inch), the program starts again at 200 %: the window
is twice the size and its panes show the script drawn at that size, not blown up.
A 32-bit build is reported as skipped (exit 77) where 32-bit programs cannot start.
"""
import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from controlids import control_id  # noqa: E402
from winesession import SKIP, WineSession, is_32_bit, no_32_bit_wine, probe_did_not_run  # noqa: E402
from wineui import Probe, Screen, far_pixels, ink, wait_until  # noqa: E402

WORDS = ['manju', 'bithe', 'gisun', 'hu', 'gi', 'inenggi']
LESSON = 'calt-words.txt'
# The keyboard's lesson: its second word holds a space, which the run refuses with a
# message that invites PageDown.
FOCUS_LESSON, FOCUS_WORDS = 'keyboard.txt', ['gi', 'hu gi', 'bithe']
MAX_FAR = 4          # pixels of a pane that may differ beyond antialiasing (a pixel's
                     # reach at 100 %, two at 200 %)
GREEN, RED, WHITE = (0, 192, 0), (255, 0, 0), (255, 255, 255)
# Child ids of the main window, by the rows of its table.
PICTURE2, TXTINPUT, PICTURE1, IMAGE1, IMAGE2, IMGABOUT, IMGSTART = map(
    control_id, ['Picture2', 'txtInput', 'Picture1', 'Image1', 'Image2', 'ImgAbout', 'ImgStart'])
LBTIME, LBSHUDU, LBZQL, LABEL1 = map(control_id, ['lbtime', 'lbshudu', 'lbZql', 'Label1'])


class Check:
    def __init__(self):
        self.failures = []
        self.passed = 0

    def __call__(self, ok, what):
        if ok:
            self.passed += 1
        else:
            self.failures.append(what)
            print('FAIL:', what, flush=True)
        return ok


class RealRun:
    def __init__(self, args, wine, folder, refs, check):
        self.args, self.wine, self.folder, self.refs, self.check = args, wine, folder, refs, check
        self.screen = Screen(wine)
        self.probe = Probe(wine, os.path.join(args.windows_bin, 'tarnwick_probe.exe'))

    def main(self):
        return self.probe.wait_top('TarnwickForm1', 'Velmora')

    def control(self, id_):
        return self.main().child(id_)

    def shot(self, name, window=None):
        if self.args.shots:
            os.makedirs(self.args.shots, exist_ok=True)
            window = window or self.main()
            self.screen.grab(window.box()).save(os.path.join(self.args.shots, '%d-%s' % (self.wine.dpi, name)))

    def pane_matches(self, pane_id, word, pane_number=1):
        """The pane's ink on the screen against the Linux window's drawing of `word`."""
        pane = self.control(pane_id)
        shown = ink(self.screen.grab(pane.box()))
        expected = self.refs[(pane_number, word)]
        far = far_pixels(shown, expected, reach=round(self.wine.dpi / 96))
        return self.check(far <= MAX_FAR and len(shown) > 0,
                          'Picture%d shows "%s" as the Linux window draws it (%d of %d/%d ink pixels off)'
                          % (pane_number, word, far, len(shown), len(expected)))

    def block(self, p):
        return self.screen.pixel(*self.control(control_id('lb%d' % p)).centre())

    def blocks_are(self, colours, what):
        seen = [self.block(p) for p in range(1, 13)]
        return self.check(seen == colours, '%s: blocks %s' % (what, seen))

    def type_keys(self, *keys):
        self.screen.focus('Velmora')
        self.screen.keys(*keys)

    def wait_text(self, id_, pattern, what):
        try:
            return wait_until(lambda: re.fullmatch(pattern, self.control(id_).text), 10, what)
        except AssertionError:
            self.check(False, '%s: shows %r' % (what, self.control(id_).text))
            return None

    def open_dialog(self):
        self.screen.click(*self.control(IMGSTART).centre())
        return self.probe.wait_top('#32770', 'Open')

    def answer_dialog(self):
        """Types the lesson's path into the Open dialog, as a learner may."""
        self.screen.focus('Open')
        self.screen.type(WineSession.windows_path(os.path.join(self.folder, LESSON)))
        self.screen.keys('Return')
        self.probe.wait_top('#32770', 'Open', gone=True)

    def start_run(self):
        self.open_dialog()
        self.answer_dialog()

    def run_at_200(self):
        """At 200 % the window is twice the size and the script is drawn at that size."""
        c = self.check
        main = self.main()
        self.shot('start.png')
        scale = self.wine.dpi / 96
        for id_, size in [(PICTURE1, (61, 181)), (PICTURE2, (81, 177)), (IMGSTART, (94, 22))]:
            shown = tuple(main.child(id_).rect[2:])
            c(shown == (size[0] * scale, size[1] * scale), 'control %d is %s at %d dpi' % (id_, shown, self.wine.dpi))
        self.start_run()
        self.wait_word('manju', 'the first word at %d dpi' % self.wine.dpi)
        self.pane_matches(PICTURE1, 'manju')
        self.type_keys('m', 'x')
        wait_until(lambda: self.control(IMAGE2).visible, 5, 'the cross')
        self.pane_matches(PICTURE2, 'mx', 2)
        self.shot('run.png')

    def run(self):
        c = self.check
        main = self.main()
        c(not main.child(TXTINPUT).enabled, 'the input box is disabled before a run')
        self.shot('start.png')

        # Ctrl+O, as the start button does, opens the system's dialog in the program's
        # folder, also now, while the input box is disabled.
        self.type_keys('ctrl+o')
        try:
            dialog = self.probe.wait_top('#32770', 'Open')
            c(True, 'Ctrl+O before a run opens the Open dialog')
        except AssertionError:
            c(False, 'Ctrl+O before a run opens the Open dialog')
            dialog = self.open_dialog()
        look_in = dialog.child(1137)   # cmb2
        c(look_in is not None and look_in.text == os.path.basename(self.folder),
          'the Open dialog looks in the program folder (%r)' % (look_in and look_in.text))
        c(dialog.child(1136).text == '练习文件(*.txt)', 'the filter is 练习文件(*.txt)')
        listed = sorted(self.probe.list_items(dialog.hwnd))
        lessons = sorted(os.path.basename(f) for f in glob.glob(os.path.join(self.folder, '*.txt')))
        c(listed == lessons and len(lessons) > 1, 'the dialog lists the lessons: %s' % listed)
        self.shot('open-dialog.png', dialog)

        # A typed path starts the run: the first word's script appears in Picture1.
        self.answer_dialog()
        self.wait_word('manju', 'the first word in Picture1')
        self.pane_matches(PICTURE1, 'manju')
        c(self.control(TXTINPUT).enabled, 'the input box is enabled during the run')

        # A right letter turns its block green, a wrong one red with the cross.
        self.type_keys('m')
        wait_until(lambda: self.block(1) == GREEN, 5, 'block 1 green')
        started = time.time()
        self.blocks_are([GREEN] + [WHITE] * 11, 'after a right "m"')
        self.pane_matches(PICTURE2, 'm', 2)
        self.type_keys('x')
        wait_until(lambda: self.block(2) == RED, 5, 'block 2 red')
        self.blocks_are([GREEN, RED] + [WHITE] * 10, 'after a wrong "x"')
        cross = self.control(IMAGE2)
        c(cross.visible and not self.control(IMAGE1).visible, 'the cross shows, the check mark does not')
        c(self.art_shown(cross, 'cross.png'), 'the cross picture is on the screen')
        self.shot('wrong-letter.png')

        # Backspace takes the letter back: block 2 white, the cross gone.
        self.type_keys('BackSpace')
        wait_until(lambda: self.block(2) == WHITE, 5, 'block 2 white again')
        c(not self.control(IMAGE2).visible, 'Backspace hides the cross')
        c(self.control(TXTINPUT).text == 'm', 'Backspace leaves "m" in the box')

        # F1 shows the hint, F1 again hides it.
        self.type_keys('F1')
        hint = wait_until(lambda: self.control(LABEL1).visible and self.control(LABEL1), 5, 'the hint')
        c(hint.text == 'manju', 'F1 shows the hint "manju" (%r)' % hint.text)
        c(len(ink(self.screen.grab(hint.box()))) > 20, 'the hint is drawn')
        self.shot('hint.png')
        self.type_keys('F1')
        wait_until(lambda: not self.control(LABEL1).visible, 5, 'the hint hidden')

        # The rest of the word: it is right, the check mark shows and the next word comes.
        self.type_keys('a', 'n', 'j', 'u')
        wait_until(lambda: self.control(IMAGE1).visible, 5, 'the check mark')
        self.wait_word('bithe', 'the word after a right "manju"')
        c(self.art_shown(self.control(IMAGE1), 'check.png'), 'the check mark picture is on the screen')
        self.pane_matches(PICTURE1, 'bithe')
        self.blocks_are([WHITE] * 12, 'at the next word')

        # Enter skips only a word typed to its length; PageDown skips at once.
        before = self.control(PICTURE1).text
        self.type_keys('Return')
        time.sleep(0.3)
        c(self.control(PICTURE1).text == before, 'Enter with nothing typed does not skip')
        self.type_keys('b', 'i', 't', 'h', 'x')
        wait_until(lambda: self.block(5) == RED, 5, 'block 5 red')
        self.type_keys('Return')
        self.wait_word('gisun', 'Enter skipping "bithe"')
        self.pane_matches(PICTURE1, 'gisun')
        self.type_keys('Next')
        self.wait_word('hu', 'PageDown skipping "gisun"')
        self.pane_matches(PICTURE1, 'hu')

        # The clock and the speed run from the first letter.
        time.sleep(max(0.0, 2.3 - (time.time() - started)))
        clock = self.wait_text(LBTIME, r' 0:00:(0[2-9]|[1-5]\d)', 'the clock at 2 s or more')
        speed = self.wait_text(LBSHUDU, r' [1-9]\d* CPM', 'the speed')
        c(clock is not None and speed is not None, 'clock %r, speed %r' % (self.control(LBTIME).text,
                                                                          self.control(LBSHUDU).text))
        self.shot('running.png')

        # The last three words right: the end of the file brings the score and its message.
        for word in ['hu', 'gi']:
            self.type_keys(*word)
            following = WORDS[WORDS.index(word) + 1]
            self.wait_word(following, 'the word after ' + word)
            self.pane_matches(PICTURE1, following)
        self.type_keys(*'inenggi')
        box = self.probe.wait_top('#32770', 'Velmora')
        text = box.child(0xFFFF).text if box.child(0xFFFF) else ''
        c(text == '练习文件共有 6个单词，\n你打对了 4个,还不错！', 'the graded message: %r' % text)
        c(self.control(LBZQL).text == ' 66', 'lbZql shows " 66" (%r)' % self.control(LBZQL).text)
        c(not self.main().enabled, 'the message box is modal')
        self.shot('finished.png')
        self.shot('message.png', box)
        self.screen.focus('Velmora')   # the box's own window has the same title: it comes first
        self.screen.keys('Return')
        self.probe.wait_top('#32770', 'Velmora', gone=True)
        c(not self.control(TXTINPUT).enabled, 'the input box is disabled after the run')
        shown = self.control(LBTIME).text
        time.sleep(1.3)
        c(self.control(LBTIME).text == shown, 'the clock stands still after the run')

        # The About window opens modal and closes with 好.
        self.screen.click(*self.control(IMGABOUT).centre())
        about = self.probe.wait_top('#32770', 'About Pelquin')
        c(not self.main().enabled, 'the About window is modal')
        ok = about.child(1)
        c(ok is not None and ok.text == '好', 'its button is 好')
        self.shot('about.png', about)
        self.screen.click(*ok.centre())
        self.probe.wait_top('#32770', 'About Pelquin', gone=True)
        c(self.main().enabled, 'the main window takes input again')

        self.keyboard_kept()

    def typed(self, *keys, expect, what):
        """Real keys, sent to whatever has the keyboard (no focus set first): the input box
        must show `expect`."""
        self.screen.keys(*keys)
        try:
            wait_until(lambda: self.control(TXTINPUT).text == expect, 5, what)
            return self.check(True, what)
        except AssertionError:
            return self.check(False, '%s: the input box shows %r' % (what, self.control(TXTINPUT).text))

    def keyboard_kept(self):
        """txtInput gets the keyboard back by itself after each window that took it."""
        c = self.check
        self.open_dialog()
        self.screen.focus('Open')
        self.screen.type(WineSession.windows_path(os.path.join(self.folder, FOCUS_LESSON)))
        self.screen.keys('Return')
        self.probe.wait_top('#32770', 'Open', gone=True)
        self.wait_word('gi', 'the first word of the keyboard lesson')

        # The refused word's message, closed with Enter; PageDown then presents the next word.
        self.type_keys('g', 'i')
        box = self.probe.wait_top('#32770', 'Velmora')
        text = box.child(0xFFFF).text if box.child(0xFFFF) else ''
        c(text == '练习文件格式不正确。', 'the refusal: %r' % text)
        self.screen.keys('Return')
        self.probe.wait_top('#32770', 'Velmora', gone=True)
        self.screen.keys('Next')
        try:
            self.wait_word('bithe', 'PageDown right after the message presents the next word')
            c(True, 'PageDown right after the message presents the next word')
        except AssertionError as e:
            c(False, str(e))

        # The About window, closed with Enter.
        self.screen.click(*self.control(IMGABOUT).centre())
        self.probe.wait_top('#32770', 'About Pelquin')
        self.screen.keys('Return')
        self.probe.wait_top('#32770', 'About Pelquin', gone=True)
        self.typed('b', expect='b', what='a letter after the About window')

        # The Open dialog, opened with Ctrl+O in the input box and cancelled with Esc: the
        # same file starts again.
        self.screen.keys('ctrl+o')
        try:
            self.probe.wait_top('#32770', 'Open')
            c(True, 'Ctrl+O in the input box opens the Open dialog')
        except AssertionError:
            c(False, 'Ctrl+O in the input box opens the Open dialog')
            self.open_dialog()
        self.screen.keys('Escape')
        self.probe.wait_top('#32770', 'Open', gone=True)
        self.wait_word('gi', 'the lesson from its start after a cancelled dialog')
        self.typed('x', expect='x', what='a letter after a cancelled Open dialog')

        # Another program takes the keyboard; the learner comes back to the tutor with a
        # click on its title bar (the window brought to the front first, as a taskbar does).
        other = self.wine.start(['notepad'])
        try:
            notepad = self.probe.wait_top('Notepad')
            wait_until(lambda: self.probe.focus()[0] == notepad.hwnd, 5, 'Notepad active')
            self.screen.keys('y')
            c(self.control(TXTINPUT).text == 'x', 'a letter typed in the other program stays there')
            x, y, w, _ = self.main().rect
            self.screen.xdotool('windowraise', self.screen.xdotool('search', '--name', '^Velmora$').split()[0])
            self.screen.click(x + w // 2, y + round(8 * self.wine.dpi / 96))
            wait_until(lambda: self.probe.focus()[0] == self.main().hwnd, 5, 'the tutor active again')
            self.typed('z', expect='xz', what='a letter after switching back to the tutor')
        finally:
            other.kill()

    def wait_word(self, word, what):
        """Until Picture1 holds the glyph codes of `word`."""
        wait_until(lambda: self.control(PICTURE1).text == self.glyphs[word], 5, what)
        time.sleep(0.1)

    def art_shown(self, window, name):
        """The control shows the picture of app/art pixel for pixel."""
        from PIL import Image
        picture = Image.open(os.path.join(self.args.art, name)).convert('RGB')
        shown = self.screen.grab(window.box()).convert('RGB')
        return shown.size == picture.size and list(shown.getdata()) == list(picture.getdata())


def references(args, dpi, pane, words, out):
    folder = tempfile.mkdtemp(dir=out)
    subprocess.run([args.reference, '--font', args.font, '--dpi', str(dpi), '--pane', str(pane), '--out', folder]
                   + words, check=True, capture_output=True)
    from PIL import Image
    return {(pane, w): ink(Image.open(os.path.join(folder, '%d.png' % (i + 1)))) for i, w in enumerate(words)}


def glyph_codes(args, words):
    """The glyph code strings the converter makes of the words (what the panes hold)."""
    import ctypes
    lib = ctypes.CDLL(args.library)
    lib.fQuorrin.restype = ctypes.c_char_p
    count = ctypes.c_int32()
    return {w: lib.fQuorrin(w.encode(), ctypes.byref(count)).decode('latin-1') for w in words}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--windows-bin', required=True)
    parser.add_argument('--reference', required=True)
    parser.add_argument('--font', required=True)
    parser.add_argument('--library', required=True, help='libBrontel.so, for the glyph codes of the words')
    parser.add_argument('--art', required=True, help='app/art')
    parser.add_argument('--lessons', help='folder of the lessons to put beside the program')
    parser.add_argument('--shots', help='folder for screenshots')
    args = parser.parse_args()

    if is_32_bit(os.path.join(args.windows_bin, 'Tarnwick.exe')) and no_32_bit_wine():
        print(no_32_bit_wine())
        return SKIP
    work = tempfile.mkdtemp(prefix='tarnwick-real-run-')
    check = Check()
    try:
        folder = os.path.join(work, 'Tarnwick')
        os.makedirs(folder)
        for name in ['Tarnwick.exe', 'Brontel.dll', 'Sorvane.ttf']:
            shutil.copy(os.path.join(args.windows_bin, name), folder)
        for lesson in glob.glob(os.path.join(args.lessons or args.windows_bin, '[0-9][0-9] *.txt')):
            shutil.copy(lesson, folder)
        for name, words in [(LESSON, WORDS), (FOCUS_LESSON, FOCUS_WORDS)]:
            with open(os.path.join(folder, name), 'w', newline='') as f:
                f.write(''.join(w + '\r\n' for w in words))
        with WineSession(dpi=96, parent=work) as wine:
            why = wine.why_no_start(os.path.join(args.windows_bin, 'start_probe.exe'))
            if why and is_32_bit(os.path.join(args.windows_bin, 'Tarnwick.exe')):
                print(probe_did_not_run(why))
                return SKIP
            if why:
                print('FAIL: a 64-bit program does not start under Wine. Wine said: ' + why)
                return 1
            for dpi in (96, 192):
                refs = references(args, dpi, 1, WORDS, work)
                refs.update(references(args, dpi, 2, ['m', 'mx'], work))
                wine.set_dpi(dpi)
                program = wine.start([wine.windows_path(os.path.join(folder, 'Tarnwick.exe'))])
                run = RealRun(args, wine, folder, refs, check)
                run.glyphs = glyph_codes(args, WORDS + ['gi', 'bithe'])
                try:
                    run.run() if dpi == 96 else run.run_at_200()
                except AssertionError as e:
                    check(False, '%d dpi: %s' % (dpi, e))
                finally:
                    run.probe.close()
                    program.kill()
                    wine.stop_wine()
        print('%d checks passed, %d failed' % (check.passed, len(check.failures)))
        return 1 if check.failures else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
