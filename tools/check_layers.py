#!/usr/bin/python3
"""Checks that no #include runs up the layers ARCHITECTURE.md draws: each layer's sources
include only their own layer's headers and those of the layers below it.

    check_layers.py [ROOT]

Prints each include that breaks the order and exits 1 if there is one."""
import re
import sys
from pathlib import Path

# Each layer: its folders (a folder of its own, not its subfolders, when it ends in '/.'),
# and the layers it may include from besides itself. Tests are left out: they may reach
# anywhere.
LAYERS = {
    'converter': (['library/src', 'library/include'], []),
    'run core': (['core/include', 'core/src'], ['converter']),
    'scripted runs': (['core/testing'], ['run core', 'converter']),
    'Qt side of a run': (['app/practice/.'], ['run core', 'converter']),
    'platform layer': (['app/platform', 'app/controls'], ['run core', 'converter']),
    'Qt window': (['app/.'], ['run core', 'converter', 'Qt side of a run', 'platform layer']),
    'Win32 window': (['win32/src'], ['run core', 'converter']),
    'web edition': (['web/src'], ['run core', 'converter', 'scripted runs']),
    'lesson maker': (['lessonmaker'], ['run core']),
}
# Where a quoted include is looked for, after the including file's own folder.
INCLUDE_DIRS = ['core/include', 'library/include', 'library/src', 'app', 'app/practice', 'core/testing']
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_of(rel: str):
    best, length = None, -1
    for name, (folders, _) in LAYERS.items():
        for folder in folders:
            own_only = folder.endswith('/.')
            base = folder[:-2] if own_only else folder
            parent = rel.rsplit('/', 1)[0]
            if (parent == base if own_only else rel.startswith(base + '/')) and len(base) > length:
                best, length = name, len(base)
    return best


def resolve(root: Path, including: Path, name: str):
    for folder in [including.parent] + [root / d for d in INCLUDE_DIRS]:
        candidate = (folder / name).resolve()
        if candidate.is_file():
            return candidate.relative_to(root).as_posix()
    return None   # generated (moc, tables) or a system header


def main(root: Path) -> int:
    faults = []
    tops = sorted({folder.split('/')[0] for folders, _ in LAYERS.values() for folder in folders})
    for path in sorted(p for top in tops for p in (root / top).rglob('*')):
        rel = path.relative_to(root).as_posix()
        if path.suffix not in ('.h', '.cpp') or '/tests/' in rel:
            continue
        layer = layer_of(rel)
        if layer is None:
            continue
        allowed = {layer, *LAYERS[layer][1]}
        for name in INCLUDE.findall(path.read_text(encoding='utf-8', errors='replace')):
            target = resolve(root, path, name)
            target_layer = layer_of(target) if target else None
            if target_layer is not None and target_layer not in allowed:
                faults.append(f'{rel}: includes {target} ({layer} -> {target_layer})')
    for fault in faults:
        print(fault)
    print(f'{len(faults)} include(s) up the layers')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent).resolve()))
