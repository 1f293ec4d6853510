#!/usr/bin/python3
"""Checks that no #include runs up the layers of ARCHITECTURE.md's table, which this reads:
each layer's sources include only their own headers and those of the layers it may include.

    check_layers.py [ROOT]

Prints each include that breaks the order and exits 1 if there is one."""
import re
import sys
from pathlib import Path

ANY = 'any'


def read_layers(root: Path):
    """The layers table of ARCHITECTURE.md: {layer: ([folders], [layers it may include] or ANY)}.
    A folder ending in '/*' stands for its own files only; it is kept as 'DIR/.'."""
    text = (root / 'ARCHITECTURE.md').read_text(encoding='utf-8')
    section = text.split('\n## Layers\n', 1)[1].split('\n## ', 1)[0]
    layers = {}
    for line in section.splitlines():
        cells = [c.strip() for c in line.strip().strip('|').split('|')]
        if not line.startswith('|') or len(cells) < 3 or cells[0] in ('layer', '---'):
            continue
        folders = [f[:-2] + '/.' if f.endswith('/*') else f.rstrip('/') for f in re.findall(r'`([^`]+)`', cells[1])]
        may = cells[2]
        layers[cells[0]] = (folders, ANY if may == ANY else [] if may in ('—', '-') else [m.strip() for m in may.split(',')])
    if not layers:
        raise SystemExit('ARCHITECTURE.md has no layers table')
    for name, (_, may) in layers.items():
        for other in ([] if may == ANY else may):
            if other not in layers:
                raise SystemExit(f'ARCHITECTURE.md: layer {name!r} may include {other!r}, which is no layer')
    return layers


# Where a quoted include is looked for, after the including file's own folder.
INCLUDE_DIRS = ['core/include', 'library/include', 'library/src', 'app', 'app/practice', 'core/testing']
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_of(LAYERS, rel: str):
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
    LAYERS = read_layers(root)
    faults = []
    tops = sorted({folder.split('/')[0] for folders, _ in LAYERS.values() for folder in folders})
    for path in sorted(p for top in tops for p in (root / top).rglob('*')):
        rel = path.relative_to(root).as_posix()
        if path.suffix not in ('.h', '.cpp') or '/tests/' in rel:
            continue
        layer = layer_of(LAYERS, rel)
        if layer is None:
            continue
        if LAYERS[layer][1] == ANY:
            continue
        allowed = {layer, *LAYERS[layer][1]}
        for name in INCLUDE.findall(path.read_text(encoding='utf-8', errors='replace')):
            target = resolve(root, path, name)
            target_layer = layer_of(LAYERS, target) if target else None
            if target_layer is not None and target_layer not in allowed:
                faults.append(f'{rel}: includes {target} ({layer} -> {target_layer})')
    for fault in faults:
        print(fault)
    print(f'{len(faults)} include(s) up the layers')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent).resolve()))
