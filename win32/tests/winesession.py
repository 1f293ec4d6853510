#!/usr/bin/python3
"""A fresh Wine prefix on an Xvfb screen of its own, for the Windows edition's tests.

    with WineSession(dpi=96) as wine:                   # arch='win32': a 32-bit Windows
        wine.run(['Z:\\\\path\\\\program.exe'])          # or wine.start(...) for a Popen
    winesession.py [--dpi N] PROGRAM.exe [ARGS...]      # runs one test program

The program of the command line runs through tools/wine-run.sh, which passes a test only
on the program's own word (GoogleTest's summary) and reports a 32-bit program as skipped
(exit 77) where 32-bit programs cannot start (START_PROBE names the 32-bit start probe).
WINE names the Wine to run (default: wine).

The prefix gets the font stand-ins a Chinese Windows has built in: "宋体" (SimSun) as AR
PL UMing, "Times New Roman" and "MS Sans Serif" as Liberation Serif and Sans, as the
Linux edition maps them. Leaving the block ends the prefix's Wine server and the
screen and removes the prefix.
"""
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools')


def _chosen_wine():
    """The Wine to run, its loader, the token the start probe prints, and why the 32-bit
    Wine does not start (if it does not), as tools/wine-env.sh finds them."""
    said = subprocess.run(['bash', '-c', 'source "$0" && printf "%s\\n%s\\n%s\\n%s" "$WINE" "${WINELOADER:-}"'
                           ' "$START_PROBE_TOKEN" "${WINE32_ERROR:-}"',
                           os.path.join(TOOLS, 'wine-env.sh')], capture_output=True, text=True, check=True)
    wine, loader, token, error = (said.stdout.split('\n', 3) + ['', '', ''])[:4]
    return wine, ({'WINELOADER': loader} if loader else {}), token, error.strip()


WINE, WINE_LOADER_ENV, START_PROBE_TOKEN, WINE32_ERROR = _chosen_wine()
SKIP = 77                                          # ctest's skip code of the Windows tests

FONT_STAND_INS = {
    '宋体': 'AR PL UMing CN',
    'SimSun': 'AR PL UMing CN',
    'Times New Roman': 'Liberation Serif',
    'MS Sans Serif': 'Liberation Sans',
}


def _end_with_parent():
    """The screen ends with the test that started it, however the test ends (and the
    Windows programs on it with their X connection)."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL('libc.so.6', use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def start_xvfb(size, *options):
    """An X screen of our own (Xvfb, SIZE like '1280x1024x24', more OPTIONS such as '-dpi',
    '96'), ended with this process: the server and its display name."""
    read, write = os.pipe()
    proc = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-screen', '0', size, *options, '-nolisten', 'tcp'],
                            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            preexec_fn=_end_with_parent)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    if not number:
        proc.kill()
        raise RuntimeError('Xvfb did not start')
    return proc, ':' + number


class WineSession:
    def __init__(self, dpi=96, parent=None, screen='1280x1024x24', arch='win64'):
        self.dpi, self.parent, self.screen, self.arch = dpi, parent, screen, arch
        self.xvfb = None
        self.prefix = None

    def __enter__(self):
        # A test stopped from outside (ctest's timeout) still ends its Wine server.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
        try:
            self._start_screen()
            self.prefix = tempfile.mkdtemp(prefix='tarnwick-wine-', dir=self.parent)
            self.env = dict(os.environ, WINEPREFIX=self.prefix, WINEDEBUG='-all', DISPLAY=self.display,
                            WINEDLLOVERRIDES='mscoree,mshtml=', LC_ALL='C.UTF-8', WINEARCH=self.arch,
                            WINE=WINE, **WINE_LOADER_ENV)
            self.env.pop('WAYLAND_DISPLAY', None)
            subprocess.run([WINE, 'wineboot', '-i'], env=self.env, check=True, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=180)
            self._registry()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        if self.prefix:
            self.stop_wine()
            shutil.rmtree(self.prefix, ignore_errors=True)
            self.prefix = None
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait(timeout=10)
            self.xvfb = None
        return False

    def _start_screen(self):
        self.xvfb, self.display = start_xvfb(self.screen)

    def _registry(self):
        lines = [r'[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]']
        lines += ['"%s"="%s"' % pair for pair in FONT_STAND_INS.items()]
        # No window manager runs on the screen: Wine must not wait for one to take a
        # closed window away (two seconds each time).
        lines += ['', r'[HKEY_CURRENT_USER\Software\Wine\X11 Driver]', '"Managed"="N"']
        # Chinese Windows draws Chinese text in a Latin face with its Chinese font (font
        # association); here the Latin stand-ins link to AR PL UMing for it.
        link = ','.join('%02x,00' % ord(ch) for ch in 'uming.ttc,AR PL UMing CN') + ',00,00,00,00'
        lines += ['', r'[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink]']
        lines += ['"%s"=hex(7):%s' % (face, link) for face in ('Liberation Sans', 'Liberation Serif')]
        self.import_registry(lines + [''] + self._dpi_lines(self.dpi))

    @staticmethod
    def _dpi_lines(dpi):
        return [r'[HKEY_CURRENT_USER\Control Panel\Desktop]', '"LogPixels"=dword:%08x' % dpi, '',
                r'[HKEY_CURRENT_CONFIG\Software\Fonts]', '"LogPixels"=dword:%08x' % dpi]

    def set_dpi(self, dpi):
        """The screen's resolution from the next program on (Wine starts again)."""
        self.dpi = dpi
        self.import_registry(self._dpi_lines(dpi))

    def import_registry(self, lines):
        reg = os.path.join(self.prefix, 'tarnwick-test.reg')
        with open(reg, 'w', encoding='utf-16') as f:
            f.write('\r\n'.join(['Windows Registry Editor Version 5.00', ''] + lines + ['']))
        self.run(['regedit', '/S', self.windows_path(reg)], check=True, stdout=subprocess.DEVNULL)
        # Settings that Wine reads at its start take effect when it starts again.
        self.stop_wine()

    def stop_wine(self):
        for option in ('-k', '-w'):
            subprocess.run(['wineserver', option], env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=60)

    @staticmethod
    def windows_path(path):
        return 'Z:' + os.path.abspath(path).replace('/', '\\')

    def run(self, args, **kw):
        if 'input' not in kw:
            kw.setdefault('stdin', subprocess.DEVNULL)
        return subprocess.run([WINE] + list(args), env=self.env, **kw)

    def start(self, args, **kw):
        kw.setdefault('stdin', subprocess.DEVNULL)
        return subprocess.Popen([WINE] + list(args), env=self.env, **kw)

    def why_no_start(self, probe):
        """None when the start probe (a program that prints a token) runs here; otherwise
        what Wine said. Wine's exit code alone proves nothing."""
        said = self.run([self.windows_path(probe)], capture_output=True, text=True, errors='replace', timeout=120)
        if START_PROBE_TOKEN in said.stdout:
            return None
        return ' '.join((said.stdout + said.stderr).split())[:300] or 'nothing (exit code %d)' % said.returncode

    def unix_path(self, windows_path):
        return subprocess.run([WINE, 'winepath', '-u', windows_path], env=self.env, capture_output=True, text=True,
                              check=True).stdout.strip()


def pe_machine(program):
    """The machine field of a Windows program's PE header: 0x014c x86, 0x8664 x64."""
    with open(program, 'rb') as f:
        data = f.read(4096)
    pe = int.from_bytes(data[60:64], 'little')
    return int.from_bytes(data[pe + 4:pe + 6], 'little')


def is_32_bit(program):
    return pe_machine(program) == 0x014c


def no_32_bit_wine():
    """Why no 32-bit program can start, where the 32-bit Wine itself cannot run (Debian's
    64-bit Wine has no 32-bit mode of its own): a test says so at once, without making a
    prefix first, naming the cause tools/wine-env.sh found. None where it runs (the start
    probe then decides)."""
    if not WINE32_ERROR:
        return None
    return 'SKIPPED: ' + WINE32_ERROR


def probe_did_not_run(why):
    """The skip of a test whose 32-bit start probe did not run, with what Wine said."""
    return 'SKIPPED: the 32-bit start probe did not run; Wine said: ' + why


def main():
    args = sys.argv[1:]
    dpi = 96
    if args[:1] == ['--dpi']:
        dpi, args = int(args[1]), args[2:]
    if not args:
        sys.exit(__doc__)
    if is_32_bit(args[0]) and no_32_bit_wine():
        print(no_32_bit_wine())
        return SKIP
    with WineSession(dpi=dpi) as wine:
        env = dict(wine.env, WINE_DISPLAY=wine.display)
        return subprocess.run(['bash', os.path.join(TOOLS, 'wine-run.sh')] + args, env=env,
                              stdin=subprocess.DEVNULL).returncode


if __name__ == '__main__':
    sys.exit(main())
