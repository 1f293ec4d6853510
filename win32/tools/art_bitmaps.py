#!/usr/bin/python3
"""Writes the window pictures as the bitmaps the Windows program's resources hold.

    art_bitmaps.py ART_FOLDER OUT_FOLDER

The pictures of app/art (JPEG and PNG) become 24-bit BMP files of the same size, which
GDI draws without any decoder. The PNG pictures are opaque by design (their corners
are copied from the background where they sit); one that is not stops the build.
"""
import pathlib
import sys

from PIL import Image

PICTURES = ['background.jpg', 'title.jpg', 'button-start.png', 'button-about.png',
            'check.png', 'cross.png']


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    art, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    for name in PICTURES:
        image = Image.open(art / name)
        if image.mode in ('RGBA', 'LA', 'P'):
            image = image.convert('RGBA')
            low, _ = image.getchannel('A').getextrema()
            if low != 255:
                sys.exit(f'{name}: has transparent pixels; the Windows program draws it opaque')
        image.convert('RGB').save(out / (pathlib.Path(name).stem + '.bmp'), 'BMP')


if __name__ == '__main__':
    main()
