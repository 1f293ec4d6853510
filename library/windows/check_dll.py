#!/usr/bin/env python3
"""Checks what a Windows caller of Brontel.dll relies on, from the file alone:

- the export table names exactly fQuorrin and msgtest, undecorated;
- the DLL imports from KERNEL32.dll and msvcrt.dll only (the runtimes are linked in);
- on x86, both entry points are stdcall: every return of each function, its split-off
  cold part included, is `ret $0x8`, so the callee removes its 8 bytes of arguments.

  check_dll.py --objdump OBJDUMP --arch x86|x64 Brontel.dll

Prints every fault found and exits 1, or prints what it checked and exits 0.
"""
import argparse
import re
import subprocess
import sys

EXPORTS = ["fQuorrin", "msgtest"]
IMPORTS = {"kernel32.dll", "msvcrt.dll"}


def objdump(tool, *args):
    return subprocess.run([tool, *args], check=True, capture_output=True, text=True).stdout


def block_after(text, heading):
    """The lines that follow the line starting with heading, up to the first blank line."""
    lines = text.splitlines()
    for i, line in enumerate(lines):
        if line.startswith(heading):
            out = []
            for follow in lines[i + 1:]:
                if not follow.strip():
                    break
                out.append(follow)
            return out
    return None


def exports_of(headers):
    """{name: RVA} from objdump -p, or None without an export table."""
    addresses = block_after(headers, "Export Address Table -- Ordinal Base")
    names = block_after(headers, "[Ordinal/Name Pointer] Table")
    if addresses is None or names is None:
        return None
    rva = {}
    for line in addresses:
        m = re.match(r"\s*\[\s*(\d+)\]\s+\+base\[\s*\d+\]\s+([0-9a-fA-F]+)", line)
        if m:
            rva[int(m.group(1))] = int(m.group(2), 16)
    table = {}
    for line in names:
        m = re.match(r"\s*\[\s*(\d+)\]\s+(\S+)", line)
        if m:
            table[m.group(2)] = rva.get(int(m.group(1)))
    return table


def functions(disassembly):
    """[(address, symbol, [instruction, ...])] from objdump -d --no-show-raw-insn."""
    blocks = []
    for line in disassembly.splitlines():
        head = re.match(r"^([0-9a-f]+) <(.+)>:$", line)
        if head:
            blocks.append((int(head.group(1), 16), head.group(2), []))
            continue
        insn = re.match(r"^\s*[0-9a-f]+:\s+(.*\S)", line)
        if insn and blocks:
            blocks[-1][2].append(insn.group(1))
    return blocks


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--objdump", required=True)
    parser.add_argument("--arch", choices=["x86", "x64"], required=True)
    parser.add_argument("dll")
    args = parser.parse_args()

    faults = []
    headers = objdump(args.objdump, "-p", args.dll)

    imports = re.findall(r"^\s*DLL Name: (\S+)", headers, re.M)
    for dll in imports:
        if dll.lower() not in IMPORTS:
            faults.append(f"imports {dll}: only KERNEL32.dll and msvcrt.dll may be imported "
                          "(link the C, C++ and thread runtimes statically)")

    exports = exports_of(headers)
    if exports is None:
        faults.append("has no export table")
        exports = {}
    else:
        for name in exports:
            if re.search(r"[@?]|^_", name):
                faults.append(f"exports the decorated name {name}; callers bind the plain names "
                              + " and ".join(EXPORTS))
        if sorted(exports) != sorted(EXPORTS):
            faults.append(f"exports {sorted(exports)}, not exactly {EXPORTS}")

    checked_returns = []
    if args.arch == "x86":
        base = int(re.search(r"^ImageBase\s+([0-9a-fA-F]+)", headers, re.M).group(1), 16)
        blocks = functions(objdump(args.objdump, "-d", "--no-show-raw-insn", args.dll))
        for name in EXPORTS:
            if exports.get(name) is None:
                continue
            address = base + exports[name]
            symbol = next((sym for start, sym, _ in blocks if start == address), None)
            if symbol is None:
                faults.append(f"{name}: no function symbol at {address:#x} to disassemble")
                continue
            # The function and the parts the compiler split off it (symbol.cold, ...).
            body = [i for _, sym, insns in blocks if sym == symbol or sym.startswith(symbol + ".")
                    for i in insns]
            returns = [i for i in body if re.match(r"^(repz |rep |bnd )?ret", i)]
            if not returns:
                faults.append(f"{name} ({symbol}): no return instruction found")
            for ret in returns:
                if not re.fullmatch(r"(repz |rep |bnd )?retl?\s+\$0x8", ret):
                    faults.append(f"{name} ({symbol}) returns with '{ret}', not 'ret $0x8': the "
                                  "caller's 8 bytes of arguments stay on the stack, so it is not stdcall")
            checked_returns.append(f"{name}: {len(returns)} x ret $0x8")

    if faults:
        for fault in faults:
            print(f"{args.dll}: {fault}")
        return 1
    print(f"{args.dll}: exports {', '.join(sorted(exports))}; imports {', '.join(imports)}"
          + (f"; {'; '.join(checked_returns)}" if checked_returns else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
