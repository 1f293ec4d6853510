#!/usr/bin/python3
"""Checks what Windows 7 and a 32-bit Windows need of Tarnwick.exe, from the file alone:

- the machine (x86 or x64) and the GUI subsystem;
- a subsystem version Windows 7 (6.1) accepts;
- imports from Windows 7's own system DLLs only (the C, C++ and thread runtimes are
  linked in; no UCRT, no api-ms-win-* sets) and none of the functions that later
  versions of Windows brought;
- its manifest: DPI-aware (Windows scales the window of a program that is not as a
  blurred bitmap at 150 % and 200 %) and made for Windows 7 and later;
- on x86, the call of fQuorrin made as __stdcall: right after the call through the
  pointer bound by name, the caller takes back the 8 bytes of arguments that the callee
  removed (sub $0x8,%esp), instead of removing them a second time.

  check_exe.py --objdump OBJDUMP --arch x86|x64 Tarnwick.exe

Prints every fault found and exits 1, or prints what it checked and exits 0.
"""
import argparse
import re
import subprocess
import sys

MACHINE = {'x86': ('pei-i386', 'PE32'), 'x64': ('pei-x86-64', 'PE32+')}
SYSTEM_DLLS = {'kernel32.dll', 'user32.dll', 'gdi32.dll', 'comdlg32.dll', 'comctl32.dll', 'imm32.dll',
               'msvcrt.dll', 'advapi32.dll', 'shell32.dll'}
# Functions of these DLLs that Windows 7 does not have (Windows 8 and later).
LATER_FUNCTIONS = {
    'GetSystemTimePreciseAsFileTime', 'CreateFile2', 'CopyFile2', 'GetCurrentThreadStackLimits',
    'WaitOnAddress', 'WakeByAddressSingle', 'WakeByAddressAll', 'InitializeSynchronizationBarrier',
    'EnterSynchronizationBarrier', 'DeleteSynchronizationBarrier', 'SetThreadDescription',
    'GetThreadDescription', 'PrefetchVirtualMemory', 'GetOverlappedResultEx', 'SetDefaultDllDirectories',
    'AddDllDirectory', 'RemoveDllDirectory', 'GetDpiForWindow', 'GetDpiForSystem',
    'SetProcessDpiAwarenessContext', 'SetThreadDpiAwarenessContext', 'GetThreadDpiAwarenessContext',
    'AdjustWindowRectExForDpi', 'GetSystemMetricsForDpi', 'SystemParametersInfoForDpi',
    'EnableNonClientDpiScaling', 'GetDpiForMonitor', 'SetProcessDpiAwareness', 'GetProcessDpiAwareness',
    'GetPointerType', 'EnableMouseInPointer', 'LoadPackagedLibrary', 'GetCurrentPackageId',
}
STDCALL_ENTRY = '_tarnwick_call_fQuorrin'
WINDOWS_7_ID = '{35138b9a-5d96-4fbd-8e2d-a2440225f93a}'   # the one function that calls fQuorrin (x86 symbol)


def objdump(tool, *args):
    return subprocess.run([tool, *args], check=True, capture_output=True, text=True).stdout


def imports(headers):
    """{dll: [function, ...]} from objdump -p."""
    table, dll = {}, None
    for line in headers.splitlines():
        m = re.match(r'\s*DLL Name: (\S+)', line)
        if m:
            dll = m.group(1)
            table[dll] = []
            continue
        m = re.match(r'\s*[0-9a-fA-F]+\s+[0-9a-fA-F]+\s+([A-Za-z_][\w@]*)\s*$', line)
        if m and dll:
            table[dll].append(m.group(1))
    return table


def stdcall_faults(tool, exe):
    body = []
    inside = False
    for line in objdump(tool, '-d', '--no-show-raw-insn', exe).splitlines():
        if re.match(r'^[0-9a-f]+ <(.+)>:$', line):
            inside = line.endswith('<%s>:' % STDCALL_ENTRY)
            continue
        m = re.match(r'^\s*[0-9a-f]+:\s+(.*\S)', line)
        if inside and m:
            body.append(m.group(1))
    if not body:
        return ['no function %s to check the call of fQuorrin in' % STDCALL_ENTRY]
    if any(re.match(r'jmp\s+\*', insn) for insn in body):
        return ['%s jumps to fQuorrin (a tail call, which leaves the arguments to the callee\'s caller '
                'as for a cdecl function): the pointer is not __stdcall' % STDCALL_ENTRY]
    calls = [i for i, insn in enumerate(body) if re.match(r'call\s+\*', insn)]
    if len(calls) != 1:
        return ['%s: %d indirect calls, expected the one of fQuorrin' % (STDCALL_ENTRY, len(calls))]
    after = body[calls[0] + 1] if calls[0] + 1 < len(body) else ''
    if not re.fullmatch(r'sub\s+\$0x8,%esp', after):
        return ["%s calls fQuorrin as if the caller removed its arguments ('%s' after the call, not "
                "'sub $0x8,%%esp'): the pointer is not __stdcall" % (STDCALL_ENTRY, after)]
    return []


def manifest_faults(exe):
    """The manifest resource, stored as plain XML in the resource section."""
    data = open(exe, 'rb').read()
    match = re.search(rb'<assembly.*?</assembly>', data, re.S)
    if not match:
        return ['has no manifest']
    manifest = match.group(0).decode('utf-8', 'replace')
    faults = []
    if not re.search(r'<dpiAware[^>]*>\s*true\s*</dpiAware>', manifest):
        faults.append('its manifest does not declare it DPI-aware: Windows would blow up a 96-dpi window')
    if WINDOWS_7_ID not in manifest:
        faults.append('its manifest does not name Windows 7 among the supported systems')
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--objdump', required=True)
    parser.add_argument('--arch', choices=sorted(MACHINE), required=True)
    parser.add_argument('exe')
    args = parser.parse_args()

    faults = []
    file_format, magic = MACHINE[args.arch]
    if 'file format %s' % file_format not in objdump(args.objdump, '-f', args.exe):
        faults.append('is not a %s program' % args.arch)
    headers = objdump(args.objdump, '-p', args.exe)
    if not re.search(r'^Magic\s+\S+\s+\(%s\)' % re.escape(magic), headers, re.M):
        faults.append('its optional header is not %s' % magic)
    if not re.search(r'^Subsystem\s+0*2\s+\(Windows GUI\)', headers, re.M):
        faults.append('is not a GUI program (subsystem 2)')
    major = int(re.search(r'^MajorSubsystemVersion\s+(\d+)', headers, re.M).group(1))
    minor = int(re.search(r'^MinorSubsystemVersion\s+(\d+)', headers, re.M).group(1))
    if (major, minor) > (6, 1):
        faults.append('subsystem version %d.%d: Windows 7 (6.1) refuses to start it' % (major, minor))

    table = imports(headers)
    count = 0
    for dll, functions in table.items():
        if dll.lower() not in SYSTEM_DLLS:
            faults.append('imports %s, which is no system DLL of Windows 7' % dll)
        for f in functions:
            count += 1
            if f in LATER_FUNCTIONS:
                faults.append('imports %s!%s, which Windows 7 does not have' % (dll, f))
    if count == 0:
        faults.append('no imports found: cannot check them')

    faults += manifest_faults(args.exe)
    if args.arch == 'x86':
        faults += stdcall_faults(args.objdump, args.exe)

    if faults:
        for fault in faults:
            print('%s: %s' % (args.exe, fault))
        return 1
    print('%s: %s GUI program, subsystem %d.%d, %d functions from %s%s' % (
        args.exe, args.arch, major, minor, count, ', '.join(sorted(table)),
        '; fQuorrin called as __stdcall' if args.arch == 'x86' else ''))
    return 0


if __name__ == '__main__':
    sys.exit(main())
