#!/usr/bin/python3
"""Runs tarnwick-lesson as learners and teachers do, case by case from a table: what it
writes (to standard output or OUT), its exit status, its Chinese messages on standard
error, and that a failed run leaves no OUT behind.

    check_command.py [--wine WINE_ENV_SH] PROGRAM

With --wine, PROGRAM is tarnwick-lesson.exe, run by the Wine that WINE_ENV_SH names in
$WINEPREFIX, on the cases marked for it; every case reads the program's own output."""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

FILES = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'files')

SCRIPT_WORDS = ['manju', 'gisun', 'manju', 'hergen', 'abka', 'na', 'bithe', 'be', 'tacimbi', 'genembi',
                'morin', 'i', 'manju']
TEXTBOOK_UNIQUE = ['abka', 'xun', 'biya', "k'ang", 'hi', 'i', 'sunja', 'hacin', 'hergen', 'vsin']


def lines(words):
    return ''.join(w + '\r\n' for w in words).encode('ascii')


def unique(words):
    return list(dict.fromkeys(words))


# name, arguments, standard input, exit status, standard output (None: not checked),
# OUT's contents (None: there must be no OUT), texts standard error must hold, under Wine.
CASES = [
    ('Manchu script page to standard output', ['script-page.txt'], b'', 0, lines(SCRIPT_WORDS), None,
     ['写出 13 个单词。', '略去 3 处', '第 2 行：天', '第 2 行：地', '第 4 行：1644'], True),
    ('Möllendorff textbook in UTF-16, --unique, to OUT', ['--unique', '-o', 'out.txt', 'textbook-utf16.txt'], b'', 0,
     b'', lines(TEXTBOOK_UNIQUE), ['写出 10 个单词到 out.txt。', '略去 4 处', '第 1 行：天', '第 4 行：田'], True),
    ('standard input, GBK', [], '满文 manju bithe\r\n'.encode('gbk'), 0, lines(['manju', 'bithe']), None,
     ['写出 2 个单词。', '第 1 行：满文'], True),
    ('two files, one word list, left-out pieces named with their file',
     ['--unique', 'script-page.txt', '-o', 'out.txt', '--', 'textbook-utf16.txt'], b'', 0, b'',
     lines(unique(SCRIPT_WORDS + TEXTBOOK_UNIQUE)),
     ['写出 18 个单词到 out.txt。', '略去 7 处', '前几处', 'script-page.txt 第 2 行：天',
      'textbook-utf16.txt 第 1 行：天'], False),
    ('"-" reads standard input', ['-'], b'abka', 0, lines(['abka']), None, ['写出 1 个单词。'], False),
    ('no Manchu word', ['-o', 'out.txt'], '天地 1644。'.encode('utf-8'), 1, b'', None, ['没有找到满文单词'], True),
    ('a missing file', ['-o', 'out.txt', 'missing.txt'], b'', 1, b'', None, ['missing.txt：文件不存在。'], True),
    ('a folder', ['-o', 'out.txt', 'folder'], b'', 1, b'', None, ['folder：这是一个文件夹'], False),
    ('a binary file', ['-o', 'out.txt', 'picture.png'], b'', 1, b'', None, ['picture.png：这是二进制文件'], False),
    ('a file over 16 MB', ['-o', 'out.txt', 'huge.txt'], b'', 1, b'', None, ['huge.txt：超过 16 MB'], False),
    ('a good file, then a missing one', ['-o', 'out.txt', 'script-page.txt', 'missing.txt'], b'', 1, b'', None,
     ['missing.txt：文件不存在。'], False),
    ('OUT cannot be written', ['-o', os.path.join('nofolder', 'out.txt'), 'script-page.txt'], b'', 1, b'', None,
     ['无法写入该文件'], False),
    ('an unknown option', ['--uniq', 'script-page.txt'], b'', 1, b'', None, ['不认识的选项：--uniq', '用法'], False),
    ('-o without a name', ['script-page.txt', '-o'], b'', 1, b'', None, ['-o 后面要给输出文件名'], False),
    ('--help', ['--help'], b'', 0, None, None, [], False),
]


def prepare(folder):
    for name in os.listdir(FILES):
        shutil.copy(os.path.join(FILES, name), folder)
    os.mkdir(os.path.join(folder, 'folder'))
    with open(os.path.join(folder, 'picture.png'), 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\x00\x00\x01\x00' * 64)
    with open(os.path.join(folder, 'huge.txt'), 'wb') as f:
        f.write(b'abka ' * (16 * 1024 * 1024 // 5 + 1))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--wine', metavar='WINE_ENV_SH')
    parser.add_argument('program')
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    wine_env = os.path.abspath(args.wine) if args.wine else None
    failures, ran = [], 0
    for name, arguments, stdin, status, stdout, out, said, under_wine in CASES:
        if args.wine and not under_wine:
            continue
        with tempfile.TemporaryDirectory() as folder:
            prepare(folder)
            if args.wine:
                command = ['bash', '-c', 'source "$0"; exec "$WINE" "$@"', wine_env, program] + arguments
            else:
                command = [program] + arguments
            result = subprocess.run(command, input=stdin, capture_output=True, cwd=folder, timeout=300)
            ran += 1
            errors = result.stderr.decode('utf-8', 'replace')
            problems = []
            if result.returncode != status:
                problems.append('exit status %d, expected %d' % (result.returncode, status))
            if stdout is not None and result.stdout != stdout:
                problems.append('standard output %r, expected %r' % (result.stdout[:300], stdout[:300]))
            if name == '--help' and '用法' not in result.stdout.decode('utf-8', 'replace'):
                problems.append('no usage on standard output')
            out_path = os.path.join(folder, 'out.txt')
            if out is None and os.path.exists(out_path):
                problems.append('an OUT was left behind')
            if out is not None:
                got = open(out_path, 'rb').read() if os.path.exists(out_path) else None
                if got != out:
                    problems.append('OUT holds %r, expected %r' % (got, out))
            problems += ['standard error lacks %r' % s for s in said if s not in errors]
            if problems:
                failures.append('%s:\n    %s\n    standard error: %s' % (name, '\n    '.join(problems), errors.strip()))
            else:
                print('ok   %s' % name)
    for f in failures:
        print('FAIL ' + f)
    print('%d of %d runs of %s as expected' % (ran - len(failures), ran, os.path.basename(program)))
    return 1 if failures or ran == 0 else 0


if __name__ == '__main__':
    sys.exit(main())
