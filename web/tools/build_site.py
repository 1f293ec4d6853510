#!/usr/bin/python3
"""Writes the web edition's static folder: the page and its modules as they are, the
module, the artwork, the display font as WOFF2, the course's lessons with their list in
the lessons' folder, the manifest and the service worker with the list of every file it
keeps.

    build_site.py ROOT MODULE_DIR SORVANE_TTF SITE

The names the page carries before its module runs (the lessons' folder, the program's
title) are the run core's constants, read from core/include/core/texts.h.
"""
import base64
import hashlib
import json
import re
import shutil
import subprocess
import sys
from pathlib import Path

from fontTools.ttLib import TTFont

PAGE_FILES = ['style.css', 'manifest.webmanifest', 'lesson.html', 'lesson.css']
# The page's entry module (index.html's script) and the service worker, which the build
# writes with its list of files; every other module of web/page is preloaded, but for
# the entry of the lesson maker's page (lesson.html), which the tutor never runs.
ENTRY = 'main.js'
LESSON_ENTRY = 'lessonpage.js'
SERVICE_WORKER = 'sw.js'
# The windows' pictures as vector pictures (app/art/vector, drawn by the art generator
# with the desktop's pictures): sharp at every scale and pixel density the page shows
# them at. The page asks for each picture of the core's tables by its name with .svg.
ART = ['background.svg', 'button-about.svg', 'button-start.svg', 'check.svg', 'cross.svg', 'title.svg']
# The icons the manifest and the page's links name (icons/icon-SIZE.png), made from the
# icon's master at those sizes.
ICON_REF = re.compile(r'icons/icon-(\d+)\.png')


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


def preload_modules(html: str, modules: list) -> str:
    """The page with a modulepreload link for the WebAssembly module's loader and each of
    `modules`: the browser fetches them side by side with the entry module instead of one
    import after another."""
    if '__MODULE_PRELOADS__' not in html or f'<script type="module" src="{ENTRY}"></script>' not in html:
        raise SystemExit(f'index.html: no place for the modules\' preloads or no {ENTRY} to start')
    links = '\n'.join(f'<link rel="modulepreload" href="{name}">' for name in ['tarnwick.js', *modules])
    return html.replace('__MODULE_PRELOADS__', links)


def allow_inline_scripts(html: str) -> str:
    """The page's content security policy with the hash of each of its inline scripts
    (they run where nothing else does: a page opened as a file)."""
    scripts = re.findall(r'<script>(.*?)</script>', html, re.S)
    if '__INLINE_SCRIPTS__' not in html or not scripts:
        raise SystemExit('index.html: no content security policy or no inline script to allow')
    hashes = ' '.join("'sha256-" + base64.b64encode(hashlib.sha256(s.encode()).digest()).decode() + "'"
                      for s in scripts)
    return html.replace('__INLINE_SCRIPTS__', hashes)


def core_text(root: Path, name: str) -> str:
    """A text constant of the run core (`inline constexpr char16_t NAME[] = u"...";`)."""
    texts = (root / 'core' / 'include' / 'core' / 'texts.h').read_text(encoding='utf-8')
    found = re.search(r'\b' + name + r'\[\] = u"([^"\\]*)";', texts)
    if not found:
        raise SystemExit(f'core/include/core/texts.h: no {name}')
    return found.group(1)


def main(root: Path, module_dir: Path, ttf: Path, site: Path) -> None:
    lessons_folder = core_text(root, 'kLessonsFolder')
    if not re.fullmatch(r'[A-Za-z0-9_-]+', lessons_folder):
        raise SystemExit(f'{lessons_folder!r}: not a folder name the page can ask for as it is')
    site.mkdir(parents=True, exist_ok=True)
    page = root / 'web' / 'page'
    for name in PAGE_FILES:
        copy(page / name, site / name)
    # The page's modules as they are.
    modules = sorted(p.name for p in page.glob('*.js') if p.name != SERVICE_WORKER)
    for name in modules:
        copy(page / name, site / name)
    html = (page / 'index.html').read_text(encoding='utf-8')
    html = preload_modules(html, [m for m in modules if m not in (ENTRY, LESSON_ENTRY)])
    if '__LESSONS__' not in html:
        raise SystemExit('index.html: no preload of the lessons\' list')
    html = html.replace('__LESSONS__', lessons_folder)
    if '<title>__TITLE__</title>' not in html:
        raise SystemExit('index.html: no title to write')
    html = html.replace('__TITLE__', core_text(root, 'kProgramTitle'))
    html = allow_inline_scripts(html)
    write(site / 'index.html', html)
    for name in ('tarnwick.js', 'tarnwick.wasm'):
        copy(module_dir / name, site / name)
    for name in ART:
        copy(root / 'app' / 'art' / 'vector' / name, site / 'art' / name)
    sizes = sorted({int(n) for name in ('index.html', 'manifest.webmanifest')
                    for n in ICON_REF.findall((page / name).read_text(encoding='utf-8'))})
    icons = site / 'icons'
    subprocess.run([sys.executable, str(root / 'app' / 'art' / 'icons.py'), 'png', str(icons)]
                   + [str(n) for n in sizes], check=True)
    WRITTEN.update(icons / f'icon-{n}.png' for n in sizes)

    woff2 = site / 'fonts' / 'Sorvane.woff2'
    woff2.parent.mkdir(parents=True, exist_ok=True)
    if not woff2.exists() or woff2.stat().st_mtime < ttf.stat().st_mtime:
        font = TTFont(ttf)
        font.flavor = 'woff2'
        font.save(woff2)
    copy(root / 'font' / 'OFL.txt', site / 'fonts' / 'OFL.txt')

    lessons = sorted((root / 'lessons').glob('[0-9][0-9] *.txt'))
    index = [{'name': p.stem, 'file': p.name} for p in lessons]
    folder = site / lessons_folder
    folder.mkdir(exist_ok=True)
    for p in lessons:
        copy(p, folder / p.name)
    copy(root / 'lessons' / 'README.md', folder / 'README.md')
    write(folder / 'index.json', json.dumps(index, ensure_ascii=False, indent=1) + '\n')

    WRITTEN.update({woff2, site / SERVICE_WORKER})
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
    sw = (page / SERVICE_WORKER).read_text(encoding='utf-8')
    sw = sw.replace('__VERSION__', digest.hexdigest()[:16]).replace(
        '__FILES__', json.dumps(files, ensure_ascii=False))
    (site / SERVICE_WORKER).write_text(sw, encoding='utf-8')


if __name__ == '__main__':
    if len(sys.argv) != 5:
        raise SystemExit(__doc__)
    main(*(Path(a).resolve() for a in sys.argv[1:5]))
