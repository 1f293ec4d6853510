#!/usr/bin/python3
"""The installer learners download, under Wine in a fresh prefix: its welcome page (in
Chinese, with the program's name and version at the bottom and the project's picture,
at 96 and 192 dpi); `setup.exe /S` (a 32-bit NSIS program) installs the program that
fits the Windows, with its lessons, the Start-menu entry 满文打字练习 and the desktop
shortcut (both working in the program's folder) and the font Sorvane for the system, and
registers its uninstaller with publisher, version, icon and size; the installed program
starts, draws a word with that font and the installed Brontel.dll; the uninstaller
removes every file, registry value and key the installer made. Installed again with
/NODESKTOP, it leaves the desktop alone.

  installer_test.py --setup Tarnwick-VERSION-setup.exe --windows win64|win32
                    [--twin Tarnwick-VERSION-setup-x64.exe] --windows-bin DIR --start-probe PROBE
                    --reference pane_reference --font Sorvane.ttf --library libBrontel.so

win64 is a 64-bit Windows, where the 32-bit installer runs under WoW64 and must install
the 64-bit program; win32 (WINEARCH=win32) a 32-bit one, where it must install the 32-bit
program. DIR is the build of that kind (its tarnwick_probe.exe); PROBE is the 32-bit start
probe.
Where 32-bit programs cannot start, the 64-bit Windows gets the installer's 64-bit twin
(the same script, built as a 64-bit program) if one is given, and says so; otherwise the
test is reported as skipped (exit 77).
"""
import argparse
import contextlib
import os
import re
import subprocess
import sys
import tempfile
import time
import shutil

from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from winesession import SKIP, WINE, WineSession, no_32_bit_wine, pe_machine, probe_did_not_run  # noqa: E402
from wineui import Probe, Screen, far_pixels, ink, wait_until  # noqa: E402
from real_run import Check, MAX_FAR, PICTURE1, IMGSTART, glyph_codes, references  # noqa: E402

FONTS_KEY = r'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
UNINSTALL_KEY = r'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnwick'
LINK = 'ProgramData/Microsoft/Windows/Start Menu/Programs/满文打字练习.lnk'
DESKTOP_LINK = 'users/Public/Desktop/满文打字练习.lnk'
PROGRAM = 'Program Files/Tarnwick'
TITLE = '满文打字练习 安装'
INSTALL_DIR = r'C:\Program Files\Tarnwick'
PUBLISHER = 'Velmora 项目'


def shortcut(path):
    """The target and the working folder of a shell link (.lnk), from its string data."""
    data = open(path, 'rb').read()
    flags = int.from_bytes(data[20:24], 'little')
    at = 76
    if flags & 0x01:                                     # HasLinkTargetIDList
        at += 2 + int.from_bytes(data[at:at + 2], 'little')
    target = ''
    if flags & 0x02:                                     # HasLinkInfo: the local base path
        info = data[at:at + int.from_bytes(data[at:at + 4], 'little')]
        base = int.from_bytes(info[16:20], 'little')
        target = info[base:info.index(b'\0', base)].decode('mbcs' if os.name == 'nt' else 'latin-1')
        if int.from_bytes(info[4:8], 'little') >= 0x24:  # the Unicode base path, where there is one
            ubase = int.from_bytes(info[28:32], 'little')
            end = ubase
            while info[end:end + 2] != b'\0\0':
                end += 2
            target = info[ubase:end].decode('utf-16-le')
        at += len(info)
    strings = {}
    for bit, name in [(0x04, 'name'), (0x08, 'relative'), (0x10, 'workdir'), (0x20, 'arguments'), (0x40, 'icon')]:
        if flags & bit:
            n = int.from_bytes(data[at:at + 2], 'little')
            strings[name] = data[at + 2:at + 2 + 2 * n].decode('utf-16-le').rstrip('\0')
            at += 2 + 2 * n
    return target, strings.get('workdir', '')


def reg_values(wine, key):
    """The values of a registry key as regedit exports them (in the view of Wine's own
    bitness, the one the installer writes): {name: text or int for a DWORD}."""
    out = os.path.join(wine.prefix, 'tarnwick-export.reg')
    wine.run(['regedit', '/E', wine.windows_path(out), key.replace('HKLM', 'HKEY_LOCAL_MACHINE')],
             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    values = {}
    if os.path.exists(out):
        for line in open(out, encoding='utf-16').read().splitlines():
            m = re.match(r'"(.*?)"=(?:"(.*)"|dword:([0-9a-f]{8}))$', line)
            if m:
                values[m.group(1)] = int(m.group(3), 16) if m.group(3) else m.group(2).replace('\\\\', '\\')
        os.remove(out)
    return values


def descendants(window):
    for child in window.children:
        yield child
        yield from descendants(child)


@contextlib.contextmanager
def started(c, wine, command, probe_exe):
    """Starts COMMAND under Wine with a probe and the screen; a wait that fails inside is a
    failed check, and afterwards the program and Wine end."""
    running = wine.start(command)
    probe = Probe(wine, probe_exe)
    try:
        yield probe, Screen(wine)
    except AssertionError as e:
        c(False, str(e))
    finally:
        probe.close()
        running.kill()
        wine.stop_wine()


def welcome_page(c, wine, setup, probe_exe, dpi, pictures):
    """The installer's first page at `dpi`: Chinese title and texts, the branding line with
    the program's name and version, and the project's picture at its size (drawn 1:1)."""
    wine.set_dpi(dpi)
    with started(c, wine, [wine.windows_path(setup)], probe_exe) as (probe, screen):
        window = probe.wait_top('#32770', TITLE, timeout=60)
        time.sleep(1)                                   # the page draws its picture
        window = probe.top('#32770', TITLE)
        texts = [w.text for w in descendants(window) if w.visible and w.text]
        branding = window.child(1256)
        c(branding is not None and branding.text.strip() == '满文打字练习 %s' % VERSION,
          '%d dpi: the branding line names the program and its version (%r)' % (dpi, branding and branding.text))
        c(not any('Nullsoft' in t for t in texts), '%d dpi: no Nullsoft text on the page (%s)' % (dpi, texts))
        c(window.child(1018) is not None and any(t.startswith('欢迎使用') and '满文打字练习' in t for t in texts),
          '%d dpi: the welcome page, in Chinese (%s)' % (dpi, texts))
        # The picture fills its control at the page's left; it is the one drawn for this
        # resolution when it is nearer to it than to the other one, both fitted alike.
        control = next((w for w in descendants(window) if w.id == 1200 and w.cls == 'Static'), None)
        c(control is not None and control.visible, '%d dpi: a picture at the page\'s left' % dpi)
        if control is not None:
            got = screen.grab(control.box()).convert('RGB')

            def distance(path):
                want = Image.open(path).convert('RGB').resize(got.size, Image.BILINEAR)
                return sum(abs(a - b) for p, q in zip(got.getdata(), want.getdata()) for a, b in zip(p, q)) / (
                    3 * got.width * got.height)
            near, other = distance(pictures[dpi]), distance(pictures[288 - dpi])
            c(near < 12 and near <= other, '%d dpi: the project\'s picture for %d dpi (difference %.1f, from the other'
              ' %.1f; control %s)' % (dpi, dpi, near, other, control.rect))


def files_of(drive_c):
    """Every file under drive_c, but the scratch folders that Wine and the installer use."""
    found = set()
    for folder, dirs, files in os.walk(drive_c):
        rel = os.path.relpath(folder, drive_c)
        if '/Temp' in '/' + rel or rel.startswith('windows/temp'):
            continue
        found.update(os.path.normpath(os.path.join(rel, f)) for f in files)
    return found


def reg_has(wine, key, value=None):
    """The key (or its value) in the registry view the installer writes: the 64-bit one on
    64-bit Windows (SetRegView 64), whichever reg.exe answers."""
    args = ['reg', 'query', key] + (['/v', value] if value else []) + (['/reg:64'] if wine.arch == 'win64' else [])
    return wine.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--setup', required=True)
    parser.add_argument('--windows', required=True, choices=['win64', 'win32'])
    parser.add_argument('--twin', help='the installer as a 64-bit program, for a machine without 32-bit programs')
    parser.add_argument('--windows-bin', required=True, help='for tarnwick_probe.exe')
    parser.add_argument('--start-probe', required=True, help='the 32-bit start probe')
    parser.add_argument('--reference', required=True)
    parser.add_argument('--font', required=True)
    parser.add_argument('--library', required=True)
    args = parser.parse_args()
    c = Check()
    global VERSION
    VERSION = re.search(r'Tarnwick-(\d+\.\d+\.\d+)-setup', os.path.basename(args.setup)).group(1)
    if args.windows == 'win32' and (no_32_bit_wine() or os.path.basename(WINE) == 'wine64'):
        print(no_32_bit_wine() or 'SKIPPED: a 32-bit Windows needs the 32-bit Wine; %s is 64-bit only' % WINE)
        return SKIP
    work = tempfile.mkdtemp(prefix='tarnwick-installer-')
    try:
        lesson = os.path.join(work, 'word.txt')
        with open(lesson, 'w', newline='') as f:
            f.write('gisun\r\n')
        refs = references(args, 96, 1, ['gisun'], work)
        glyphs = glyph_codes(args, ['gisun'])['gisun']
        with WineSession(parent=work, arch=args.windows) as wine:
            # The installer is a 32-bit program on either Windows.
            setup = args.setup
            why = wine.why_no_start(args.start_probe)
            if why and args.windows == 'win64' and args.twin:
                print("NOTE: the 32-bit start probe did not run; testing the installer's 64-bit twin instead."
                      ' Wine said: ' + why)
                setup = args.twin
            elif why:
                print(probe_did_not_run(why))
                return SKIP
            probe_exe = os.path.join(args.windows_bin, 'tarnwick_probe.exe')
            stage = os.path.join(os.path.dirname(os.path.abspath(args.setup)), 'stage')
            pictures = {dpi: os.path.join(stage, 'wizard-%d.bmp' % dpi) for dpi in (96, 192)}
            for dpi in (96, 192):
                welcome_page(c, wine, setup, probe_exe, dpi, pictures)
            wine.set_dpi(96)
            drive_c = os.path.join(wine.prefix, 'drive_c')
            before = files_of(drive_c)
            result = wine.run([wine.windows_path(setup), '/S'], timeout=120)
            c(result.returncode == 0, 'setup.exe /S ends with 0 (%d)' % result.returncode)
            installed = files_of(drive_c) - before
            program = os.path.join(drive_c, PROGRAM)
            for name in ['Tarnwick.exe', 'Brontel.dll', 'uninstall.exe', '说明.html', '许可证/GPL-3.0.txt',
                         '01 元音 a e i o u 与 n.txt', '14 特殊字母 dz z sy cy jy 与音节练习.txt']:
                c(os.path.isfile(os.path.join(program, name)), 'installed: %s' % name)
            exe = os.path.join(program, 'Tarnwick.exe')
            machine = {'win64': 0x8664, 'win32': 0x014c}[args.windows]
            c(os.path.isfile(exe) and pe_machine(exe) == machine,
              'the %s-bit program on %s-bit Windows' % ((args.windows[3:],) * 2))
            link = os.path.join(drive_c, LINK)
            target = open(link, 'rb').read() if os.path.isfile(link) else b''
            c(b'Tarnwick\\Tarnwick.exe' in target or 'Tarnwick\\Tarnwick.exe'.encode('utf-16-le') in target,
              'the Start-menu link 满文打字练习 starts Tarnwick.exe (%r)' % target[:400])
            for name, path in [('Start-menu', LINK), ('desktop', DESKTOP_LINK)]:
                found = os.path.isfile(os.path.join(drive_c, path))
                c(found, 'the %s shortcut is there' % name)
                if found:
                    where, workdir = shortcut(os.path.join(drive_c, path))
                    c(workdir.lower() == INSTALL_DIR.lower(), 'the %s shortcut works in %s (%r, target %r)'
                      % (name, INSTALL_DIR, workdir, where))
            entry = reg_values(wine, UNINSTALL_KEY)
            size = sum(os.path.getsize(os.path.join(drive_c, f)) for f in installed) // 1024
            for value, want in [('Publisher', PUBLISHER), ('DisplayVersion', VERSION),
                                ('DisplayIcon', INSTALL_DIR + '\\Tarnwick.exe,0'), ('NoModify', 1), ('NoRepair', 1)]:
                c(entry.get(value) == want, 'the uninstall entry\'s %s is %r (%r)' % (value, want, entry.get(value)))
            # In KB: about what the install wrote (the program's folder and the font).
            got = entry.get('EstimatedSize')
            c(isinstance(got, int) and abs(got - size) <= 0.1 * size, 'the uninstall entry\'s EstimatedSize %r KB is'
              ' about the %d KB installed' % (got, size))
            c(os.path.isfile(os.path.join(drive_c, 'windows/Fonts/Sorvane.ttf')), 'the font is in Windows\\Fonts')
            c(reg_has(wine, FONTS_KEY, 'Sorvane (TrueType)'), 'the font is registered')
            c(reg_has(wine, UNINSTALL_KEY), 'the uninstaller is registered')

            # The installed program, with the system's Sorvane (none beside it), draws a word.
            c(not os.path.exists(os.path.join(program, 'Sorvane.ttf')), 'no private font beside the program')
            with started(c, wine, [r'C:\Program Files\Tarnwick\Tarnwick.exe'],   # as the link starts it
                         os.path.join(args.windows_bin, 'tarnwick_probe.exe')) as (probe, screen):
                main_window = probe.wait_top('TarnwickForm1', 'Velmora')
                screen.click(*main_window.child(IMGSTART).centre())
                dialog = probe.wait_top('#32770', 'Open')
                look_in = dialog.child(1137).text
                c(look_in == 'Tarnwick', 'the dialog opens in the installed folder (%r)' % look_in)
                listed = probe.list_items(dialog.hwnd)
                c(len([n for n in listed if n.endswith('.txt')]) == 14, 'it lists the 14 installed lessons: %s' % listed)
                screen.focus('Open')
                screen.type(wine.windows_path(lesson))
                screen.keys('Return')
                pane = wait_until(lambda: (lambda p: p if p.text == glyphs else None)(
                    probe.top('TarnwickForm1', 'Velmora').child(PICTURE1)), 10, 'the word in Picture1')
                far = far_pixels(ink(screen.grab(pane.box())), refs[(1, 'gisun')])
                c(far <= MAX_FAR, 'the installed program draws "gisun" with the installed font (%d pixels off)' % far)

            # The uninstaller starts a copy of itself and ends; the copy removes the rest.
            result = wine.run([wine.windows_path(os.path.join(program, 'uninstall.exe')), '/S'], timeout=120)
            c(result.returncode == 0, 'uninstall.exe /S ends with 0')
            try:
                wait_until(lambda: not os.path.exists(program), 60, 'the program folder to go')
            except AssertionError as e:
                c(False, str(e))
            wine.stop_wine()
            left = sorted(f for f in installed if os.path.exists(os.path.join(drive_c, f)))
            c(not left and installed, 'the uninstaller removes all %d installed files (left: %s)' % (len(installed), left))
            c(not reg_has(wine, FONTS_KEY, 'Sorvane (TrueType)'), 'the font is no longer registered')
            c(not reg_has(wine, UNINSTALL_KEY), 'the uninstall entry is gone')

            # Without the desktop shortcut: only the Start-menu entry.
            result = wine.run([wine.windows_path(setup), '/S', '/NODESKTOP'], timeout=120)
            c(result.returncode == 0, 'setup.exe /S /NODESKTOP ends with 0 (%d)' % result.returncode)
            c(os.path.isfile(os.path.join(drive_c, LINK)), '/NODESKTOP: the Start-menu shortcut is there')
            c(not os.path.exists(os.path.join(drive_c, DESKTOP_LINK)), '/NODESKTOP: no desktop shortcut')
        print('%d checks passed, %d failed' % (c.passed, len(c.failures)))
        return 1 if c.failures else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
