#!/usr/bin/python3
"""Whether the x86 tests run or skip, decided by tools/wine-env.sh (read by
tools/wine-run.sh and by winesession.py), for every kind of 32-bit Wine loader.

Each case puts a stand-in where Debian's 32-bit loader would be (WINE32_LOADER), a
stand-in 64-bit loader beside it (WINE64_LOADER) and stand-ins for `wine` and `wine64`
first on PATH, then asks both sides what they decided:
  - winesession.py: the Wine it runs and the skip it prints (no_32_bit_wine());
  - wine-run.sh with a 32-bit program (a PE header whose machine is x86): it must run the
    program through the chosen Wine (exit 0 on the program's own GoogleTest summary)
    or skip it (exit 77) with one line naming the cause found.
The stand-in Wines run a 32-bit program only when they are the working `wine` (as
Debian's wine does when its 32-bit loader starts); wine64 cannot, and says so with exit
code 0, as a real one may.
"""
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, '..', '..', '..')
TOOLS = os.path.join(ROOT, 'tools')
TOKEN = 'tarnwick-start-probe: ran'

WORKING_LOADER = '#!/bin/sh\necho "wine-8.0 (Debian 8.0~repack-4)"\n'
# What the 32-bit loader is where the kernel runs no 32-bit code: an ELF file it refuses
# to execute (here one whose machine no kernel knows, so it is refused on every machine).
REFUSED_LOADER = b'\x7fELF\x01\x01\x01\x00' + bytes(8) + b'\x02\x00\xff\xff' + bytes(28)
SILENT_LOADER = '#!/bin/sh\nexit 0\n'
BROKEN_LOADER = '#!/bin/sh\necho "wine: could not load kernel32.dll, status c0000135" >&2\nexit 1\n'

# The Wines that run programs: the working one runs the 32-bit probe and the test program.
WINE = ('#!/bin/sh\ncase "$1" in\n  *start_probe.exe) echo "%s" ;;\n'
        '  *) echo "[==========] 3 tests from 1 test suite ran. (5 ms total)"; echo "[  PASSED  ] 3 tests." ;;\n'
        'esac\n' % TOKEN)
WINE64 = '#!/bin/sh\necho "wine: Bad EXE format for Z:\\\\$1." >&2\nexit 0\n'

# name, 32-bit loader, chosen Wine, the cause's words (None: none, the tests run)
CASES = [
    ('working loader', WORKING_LOADER, 'wine', None),
    ('no loader', None, 'wine64', 'there is no 32-bit Wine: {loader} is missing'),
    ('loader the kernel refuses', REFUSED_LOADER, 'wine64',
     'the kernel does not run the 32-bit Wine: {loader}: cannot execute binary file: Exec format error'),
    ('loader that ends with 0 but names no version', SILENT_LOADER, 'wine64',
     'the 32-bit Wine does not start ({loader} --version ended with 0): no output'),
    ('loader that fails', BROKEN_LOADER, 'wine64',
     'the 32-bit Wine does not start ({loader} --version ended with 1): '
     'wine: could not load kernel32.dll, status c0000135'),
]


def write(path, content):
    with open(path, 'wb') as f:
        f.write(content.encode() if isinstance(content, str) else content)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


def fake_pe(path, machine):
    """The first bytes of a Windows program: what wine-run.sh reads to tell x86 from x64."""
    header = bytearray(0x80)
    header[0:2] = b'MZ'
    header[60:64] = (0x40).to_bytes(4, 'little')
    header[0x40:0x44] = b'PE\0\0'
    header[0x44:0x46] = machine.to_bytes(2, 'little')
    with open(path, 'wb') as f:
        f.write(bytes(header))


class Wine32Choice(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix='tarnwick-wine32-choice-')
        self.addCleanup(shutil.rmtree, self.dir, ignore_errors=True)
        self.bin = os.path.join(self.dir, 'bin')
        os.makedirs(self.bin)
        write(os.path.join(self.bin, 'wine'), WINE)
        write(os.path.join(self.bin, 'wine64'), WINE64)
        self.program = os.path.join(self.dir, 'tests.exe')
        self.probe = os.path.join(self.dir, 'start_probe.exe')
        fake_pe(self.program, 0x014c)
        fake_pe(self.probe, 0x014c)

    def env(self, loader):
        env = {k: v for k, v in os.environ.items() if k not in ('WINE', 'WINELOADER', 'WINE32_ERROR')}
        env.update(PATH=self.bin + os.pathsep + env.get('PATH', ''), WINE32_LOADER=loader,
                   WINE64_LOADER=os.path.join(self.bin, 'wine64'), WINEPREFIX=os.path.join(self.dir, 'prefix'),
                   START_PROBE=self.probe, PYTHONPATH=os.path.join(HERE, '..'), PYTHONDONTWRITEBYTECODE='1')
        return env

    def test_every_loader(self):
        for name, content, wine, cause in CASES:
            with self.subTest(name):
                loader = os.path.join(self.dir, 'loader-' + name.replace(' ', '-'))
                if content is not None:
                    write(loader, content)
                cause = cause and cause.format(loader=loader)
                env = self.env(loader)

                said = subprocess.run([sys.executable, '-c', 'import winesession as w\n'
                                       'print(w.WINE); print(w.no_32_bit_wine())'],
                                      env=env, capture_output=True, text=True, check=True).stdout.splitlines()
                self.assertEqual(os.path.basename(said[0]), wine)
                self.assertEqual(said[1], 'SKIPPED: ' + cause if cause else 'None')

                run = subprocess.run(['bash', os.path.join(TOOLS, 'wine-run.sh'), self.program], env=env,
                                     capture_output=True, text=True)
                if cause is None:
                    self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
                    self.assertIn('[  PASSED  ] 3 tests.', run.stdout)
                else:
                    self.assertEqual((run.returncode, run.stdout), (77, 'SKIPPED: %s\n' % cause), run.stderr)


if __name__ == '__main__':
    unittest.main()
