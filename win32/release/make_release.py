#!/usr/bin/python3
"""Writes the releases of Tarnwick for Windows from the cross builds:

  Tarnwick-VERSION-win64.zip, Tarnwick-VERSION-win32.zip   portable: program, Brontel.dll,
      the lesson maker tarnwick-lesson.exe, Sorvane.ttf, the lessons, the README in Chinese (说明.html) and the licences
  Tarnwick-VERSION-setup.exe                               the installer (NSIS, 32-bit)
  test/Tarnwick-VERSION-setup-x64.exe                      the same installer as a 64-bit
      program, for the tests where 32-bit programs cannot start

  make_release.py --source ROOT --x64 BIN --x86 BIN --out DIR

The programs are stripped of their symbols. Names inside the zips are written in the
Chinese code page (GBK), which Windows' own zip folders read on Chinese Windows, with
the UTF-8 name beside each in the Info-ZIP Unicode Path field for every other tool.
"""
import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import time
import zipfile
import zlib

LICENCES = '许可证'


class ChineseZipInfo(zipfile.ZipInfo):
    """A zip entry named in GBK (no UTF-8 flag) with its UTF-8 name in field 0x7075."""

    def __init__(self, name, date_time):
        super().__init__(name, date_time)
        self.compress_type = zipfile.ZIP_DEFLATED
        self.external_attr = 0o644 << 16
        try:
            header_name = name.encode('gbk')
        except UnicodeEncodeError:
            header_name = None
        if header_name is not None and not name.isascii():
            data = struct.pack('<BI', 1, zlib.crc32(header_name)) + name.encode('utf-8')
            self.extra = struct.pack('<HH', 0x7075, len(data)) + data

    def _encodeFilenameFlags(self):
        try:
            return self.filename.encode('gbk'), self.flag_bits & ~0x800
        except UnicodeEncodeError:
            return self.filename.encode('utf-8'), self.flag_bits | 0x800


def version_of(root):
    text = open(os.path.join(root, 'CMakeLists.txt'), encoding='utf-8').read()
    return re.search(r'project\(\S+\s+VERSION\s+(\d+\.\d+\.\d+)', text).group(1)


def stage(args, version, stage_dir):
    shutil.rmtree(stage_dir, ignore_errors=True)
    for arch, folder, triplet in [('x64', 'win64', 'x86_64'), ('x86', 'win32', 'i686')]:
        os.makedirs(os.path.join(stage_dir, folder))
        binaries = getattr(args, arch)
        for name, how in [('Tarnwick.exe', '--strip-all'), ('Brontel.dll', '--strip-unneeded'),
                          ('tarnwick-lesson.exe', '--strip-all')]:
            subprocess.run(['%s-w64-mingw32-strip' % triplet, how, '-o', os.path.join(stage_dir, folder, name),
                            os.path.join(binaries, name)], check=True)
    common = os.path.join(stage_dir, 'common')
    os.makedirs(os.path.join(common, LICENCES))
    os.makedirs(os.path.join(stage_dir, 'font'))
    shutil.copy(os.path.join(args.x64, 'Sorvane.ttf'), os.path.join(stage_dir, 'font'))
    # The installer's icon and pictures, made from the program's artwork.
    art = os.path.join(args.source, 'app', 'art')
    subprocess.run([sys.executable, os.path.join(art, 'icons.py'), 'ico', os.path.join(stage_dir, 'icon.ico')],
                   check=True)
    subprocess.run([sys.executable, os.path.join(args.source, 'win32', 'release', 'wizard_art.py'), args.source,
                    stage_dir], check=True)
    write_licence_page(args.source, os.path.join(stage_dir, 'licence.txt'))
    lessons = sorted(f for f in os.listdir(os.path.join(args.source, 'lessons')) if re.match(r'\d\d .*\.txt$', f))
    for lesson in lessons:
        shutil.copy(os.path.join(args.source, 'lessons', lesson), common)
    readme = open(os.path.join(args.source, 'win32', 'release', 'README.zh.html'), encoding='utf-8').read()
    with open(os.path.join(common, '说明.html'), 'w', encoding='utf-8', newline='\r\n') as f:
        f.write(readme.replace('@VERSION@', version))
    for source, name in [('LICENSE', 'GPL-3.0.txt'), ('font/OFL.txt', 'OFL-1.1.txt'),
                         ('lessons/README.md', '课程说明与来源.txt')]:
        text = open(os.path.join(args.source, source), encoding='utf-8').read()
        # Notepad of Windows 7 reads UTF-8 by its byte-order mark.
        with open(os.path.join(common, LICENCES, name), 'w', encoding='utf-8-sig', newline='\r\n') as f:
            f.write(text)
    files = sorted(os.path.relpath(os.path.join(d, f), common) for d, _, fs in os.walk(common) for f in fs)
    write_nsis_lists(stage_dir, common, files)
    return common, files


LICENCE_PAGE = """满文打字练习（Velmora）由三部分组成，各有自己的许可证：

一、程序（Tarnwick.exe、Brontel.dll）：GNU 通用公共许可证第 3 版或任何更高版本（GPL-3.0-or-later），全文见下文第一部分。
二、满文字体 Sorvane（Sorvane.ttf）：SIL 开放字体许可证 1.1 版（OFL-1.1），全文见第二部分。
三、练习课程（各课的 .txt 文件）：知识共享 署名-相同方式共享 4.0（CC BY-SA 4.0），出处与署名见第三部分。

这些许可证不限制您使用本软件。安装后，它们也在安装文件夹的“许可证”文件夹里。
"""


def write_licence_page(root, path):
    """The installer's licence page: what ships under which licence, then the project's
    licence, Sorvane's and the lessons' attribution, each under a heading of its own."""
    def read(name):
        return open(os.path.join(root, name), encoding='utf-8').read().strip()
    lessons = read('lessons/README.md')
    attribution = lessons[lessons.index('## Attribution and licence'):].split('\n', 1)[1].strip()
    parts = [LICENCE_PAGE.strip(),
             '第一部分：程序的许可证（GPL-3.0-or-later）\n\n' + read('LICENSE'),
             '第二部分：满文字体 Sorvane 的许可证（OFL-1.1）\n\n' + read('font/OFL.txt'),
             '第三部分：练习课程的出处与许可（CC BY-SA 4.0）\n\n' + attribution]
    # A Unicode installer reads a licence in UTF-8 by its byte-order mark.
    with open(path, 'w', encoding='utf-8-sig', newline='\r\n') as f:
        f.write(('\n\n' + '=' * 60 + '\n\n').join(parts) + '\n')


def write_nsis_lists(stage_dir, common, files):
    """files.nsh: the common files to install and to remove, by name."""
    folders = sorted({os.path.dirname(f) for f in files if os.path.dirname(f)}, key=len, reverse=True)
    win = lambda path: path.replace('/', '\\')
    lines = ['!macro InstallCommonFiles']
    for folder in sorted({os.path.dirname(f) for f in files}):
        lines.append('  SetOutPath "$INSTDIR%s"' % ('\\' + win(folder) if folder else ''))
        lines += ['  File "%s"' % os.path.join(common, f) for f in files if os.path.dirname(f) == folder]
    lines += ['  SetOutPath "$INSTDIR"', '!macroend', '', '!macro RemoveCommonFiles']
    lines += ['  Delete "$INSTDIR\\%s"' % win(f) for f in files]
    lines += ['  RMDir "$INSTDIR\\%s"' % win(d) for d in folders]
    lines += ['!macroend', '']
    with open(os.path.join(stage_dir, 'files.nsh'), 'w', encoding='utf-8-sig') as f:
        f.write('\n'.join(lines))


def write_zip(path, top, entries, date_time):
    """entries: [(name inside top, file on disk)]."""
    with zipfile.ZipFile(path, 'w') as z:
        z.writestr(ChineseZipInfo(top + '/', date_time), b'')
        for name, source in sorted(entries):
            with open(source, 'rb') as f:
                z.writestr(ChineseZipInfo(top + '/' + name.replace(os.sep, '/'), date_time), f.read())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--source', required=True)
    parser.add_argument('--x64', required=True)
    parser.add_argument('--x86', required=True)
    parser.add_argument('--out', required=True)
    args = parser.parse_args()

    version = version_of(args.source)
    os.makedirs(os.path.join(args.out, 'test'), exist_ok=True)
    stage_dir = os.path.abspath(os.path.join(args.out, 'stage'))
    common, files = stage(args, version, stage_dir)
    epoch = int(os.environ.get('SOURCE_DATE_EPOCH', time.time()))
    date_time = time.localtime(max(epoch, 315532800))[:6]   # zip dates start in 1980

    written = []
    for folder, suffix in [('win64', 'win64'), ('win32', 'win32')]:
        top = 'Tarnwick-%s-%s' % (version, suffix)
        entries = [(name, os.path.join(stage_dir, folder, name))
                   for name in ('Tarnwick.exe', 'Brontel.dll', 'tarnwick-lesson.exe')]
        entries.append(('Sorvane.ttf', os.path.join(stage_dir, 'font', 'Sorvane.ttf')))
        entries += [(f, os.path.join(common, f)) for f in files]
        path = os.path.join(args.out, top + '.zip')
        write_zip(path, top, entries, date_time)
        written.append(path)

    nsi = os.path.join(args.source, 'win32', 'release', 'installer.nsi')
    for outfile, extra in [(os.path.join(args.out, 'Tarnwick-%s-setup.exe' % version), []),
                           (os.path.join(args.out, 'test', 'Tarnwick-%s-setup-x64.exe' % version), ['-DAMD64'])]:
        result = subprocess.run(['makensis', '-V2', '-INPUTCHARSET', 'UTF8', '-DVERSION=' + version,
                                 '-DSTAGE=' + os.path.abspath(stage_dir), '-DOUTFILE=' + os.path.abspath(outfile)]
                                + extra + [nsi], capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit('makensis failed:\n' + result.stdout + result.stderr)
        written.append(outfile)
    for path in written:
        print('%s  %d bytes' % (path, os.path.getsize(path)))


if __name__ == '__main__':
    main()
