#!/usr/bin/python3
"""Writes the web edition's static folder: the page, the module, the artwork, the display
font as WOFF2, the course's lessons with their list, the manifest and the service worker
with the list of every file it keeps.

    build_site.py ROOT MODULE_DIR SORVANE_TTF SITE
"""
import base64
import hashlib
import json
import re
import shutil
import sys
from pathlib import Path

from fontTools.ttLib import TTFont

PAGE_FILES = ['style.css', 'manifest.webmanifest']
# The page's modules, in an order where each comes after those it imports; the static
# folder gets them as one module, app.js (one request instead of ten).
MODULES = ['binding.js', 'dialogs.js', 'keys.js', 'imenotice.js', 'layout.js', 'touchlayout.js', 'fit.js', 'panes.js', 'view.js',
           'tutor.js', 'main.js']
LOCAL_IMPORT = re.compile(r"^import \{[^}]*\} from '\./[a-z]+\.js';\n", re.M)
ART = ['background.jpg', 'button-about.png', 'button-start.png', 'check.png', 'cross.png', 'title.jpg']
ICONS = ['icon-16.png', 'icon-32.png', 'icon-48.png', 'icon-64.png', 'icon-128.png', 'icon-256.png']


WRITTEN = set()


def copy(src: Path, dst: Path) -> None:
    WRITTEN.add(dst)
    dst.parent.mkdir(parents=True, exist_ok=True)
    if not dst.exists() or dst.read_bytes() != src.read_bytes():
        shutil.copyfile(src, dst)


def write(dst: Path, text: str) -> None:
    WRITTEN.add(dst)
    if not dst.exists() or dst.read_text(encoding='utf-8') != text:
        dst.write_text(text, encoding='utf-8')


def bundle(page: Path) -> str:
    """The page's modules as one: imports between them dropped, their exports plain
    declarations (their top-level names do not clash)."""
    parts = []
    for name in MODULES:
        text = LOCAL_IMPORT.sub('', (page / name).read_text(encoding='utf-8'))
        text = re.sub(r'^export (?=(async )?(function|class|const|let) )', '', text, flags=re.M)
        if re.search(r"^(import|export) .*'\./(?!tarnwick\.js)", text, re.M):
            raise SystemExit(f'{name}: an import or export the bundle cannot take')
        parts.append(f'// ---- {name}\n{text}')
    # The module's own import goes first.
    body = '\n'.join(parts)
    imports = re.findall(r"^import .* from '\./tarnwick\.js';\n", body, re.M)
    body = re.sub(r"^import .* from '\./tarnwick\.js';\n", '', body, flags=re.M)
    return ''.join(dict.fromkeys(imports)) + body


def allow_inline_scripts(html: str) -> str:
    """The page's content security policy with the hash of each of its inline scripts
    (they run where nothing else does: a page opened as a file)."""
    scripts = re.findall(r'<script>(.*?)</script>', html, re.S)
    if '__INLINE_SCRIPTS__' not in html or not scripts:
        raise SystemExit('index.html: no content security policy or no inline script to allow')
    hashes = ' '.join("'sha256-" + base64.b64encode(hashlib.sha256(s.encode()).digest()).decode() + "'"
                      for s in scripts)
    return html.replace('__INLINE_SCRIPTS__', hashes)


def main(root: Path, module_dir: Path, ttf: Path, site: Path) -> None:
    site.mkdir(parents=True, exist_ok=True)
    page = root / 'web' / 'page'
    for name in PAGE_FILES:
        copy(page / name, site / name)
    write(site / 'app.js', bundle(page))
    html = (page / 'index.html').read_text(encoding='utf-8')
    html = re.sub(r'<link rel="modulepreload" href="(?!tarnwick\.js)[a-z]+\.js">\n', '', html)
    html = html.replace('<script type="module" src="main.js"></script>', '<script type="module" src="app.js"></script>')
    if 'src="app.js"' not in html:
        raise SystemExit('index.html: no main.js to replace')
    html = allow_inline_scripts(html)
    write(site / 'index.html', html)
    for name in ('tarnwick.js', 'tarnwick.wasm'):
        copy(module_dir / name, site / name)
    for name in ART:
        copy(root / 'app' / 'art' / name, site / 'art' / name)
    for name in ICONS:
        copy(root / 'app' / 'art' / 'icons' / name, site / 'icons' / name)

    woff2 = site / 'fonts' / 'Sorvane.woff2'
    woff2.parent.mkdir(parents=True, exist_ok=True)
    if not woff2.exists() or woff2.stat().st_mtime < ttf.stat().st_mtime:
        font = TTFont(ttf)
        font.flavor = 'woff2'
        font.save(woff2)
    copy(root / 'font' / 'OFL.txt', site / 'fonts' / 'OFL.txt')

    lessons = sorted((root / 'lessons').glob('[0-9][0-9] *.txt'))
    index = [{'name': p.stem, 'file': p.name} for p in lessons]
    (site / 'lessons').mkdir(exist_ok=True)
    for p in lessons:
        copy(p, site / 'lessons' / p.name)
    copy(root / 'lessons' / 'README.md', site / 'lessons' / 'README.md')
    (site / 'lessons' / 'index.json').write_text(json.dumps(index, ensure_ascii=False, indent=1) + '\n',
                                                 encoding='utf-8')

    WRITTEN.update({woff2, site / 'lessons' / 'index.json', site / 'sw.js'})
    # Files of earlier builds whose source is gone (a lesson renamed) leave the folder.
    for p in list(site.rglob('*')):
        if p.is_file() and p not in WRITTEN:
            p.unlink()

    # Everything the page can ask for, kept by the service worker; './' is the page itself.
    kept = sorted(str(p.relative_to(site)) for p in site.rglob('*')
                  if p.is_file() and p.name != 'sw.js' and p.suffix != '.md' and p.name != 'OFL.txt')
    digest = hashlib.sha256()
    for name in kept:
        digest.update(name.encode())
        digest.update((site / name).read_bytes())
    files = ['./'] + [n for n in kept if n != 'index.html'] + ['index.html']
    sw = (page / 'sw.js').read_text(encoding='utf-8')
    sw = sw.replace('__VERSION__', digest.hexdigest()[:16]).replace(
        '__FILES__', json.dumps(files, ensure_ascii=False))
    (site / 'sw.js').write_text(sw, encoding='utf-8')


if __name__ == '__main__':
    main(*(Path(a).resolve() for a in sys.argv[1:5]))
