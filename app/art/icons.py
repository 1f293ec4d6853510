#!/usr/bin/python3
"""The program's icon at every size a desktop asks for, made from one master picture
(icon-master.png, drawn by the generator) during the build:

    icons.py ico OUT.ico            the Windows icon: 16 to 64 px as 32-bit bitmaps with
                                    alpha (and their AND masks), 256 px as PNG
    icons.py png OUTDIR SIZE...     OUTDIR/icon-SIZE.png for each SIZE
    icons.py sizes ico|hicolor      the sizes of a set, on one line (for CMake)

Each size is the master scaled down with its alpha premultiplied, so no dark fringe
forms where the red ink meets the transparent ground. At the small sizes the word's
strokes, thinner than a pixel, would fade to pink; there the ink's alpha is lifted so
that they stay solid.
"""
import io
import struct
import sys
from pathlib import Path

from PIL import Image

MASTER = Path(__file__).with_name('icon-master.png')
SETS = {
    # Windows: the shell's sizes at 100 to 250 % (16, 20, 24, 32, 40, 48, 64) and the
    # large icon views (256).
    'ico': [16, 20, 24, 32, 40, 48, 64, 256],
    # The desktop's hicolor icon theme.
    'hicolor': [16, 24, 32, 48, 64, 128, 256, 512],
}
PNG_FROM = 256            # the .ico holds this size and larger as PNG
SMALL = 48                # sizes up to this get their ink's alpha lifted


def master():
    image = Image.open(MASTER)
    if image.mode != 'RGBA' or image.width != image.height:
        sys.exit(f'{MASTER}: must be a square RGBA picture')
    return image


def icon(source, size):
    if size > source.width:
        sys.exit(f'{MASTER}: {source.width} px is too small for {size} px')
    image = source.resize((size, size), Image.LANCZOS, reducing_gap=3.0)   # premultiplied for RGBA
    if size <= SMALL:
        lift = 1.3 + 0.6 * (SMALL - size) / (SMALL - 16)
        alpha = image.getchannel('A').point(lambda a: min(255, round(a * lift)))
        image.putalpha(alpha)
    return image


def bitmap(image):
    """An icon's image as Windows stores it below 256 px: a BITMAPINFOHEADER of twice
    the height, the BGRA rows bottom up, then the AND mask (1 where fully transparent)."""
    w, h = image.size
    rows = []
    mask_stride = (w + 31) // 32 * 4
    mask = bytearray()
    pixels = image.load()
    for y in range(h - 1, -1, -1):
        row = bytearray()
        bits = bytearray(mask_stride)
        for x in range(w):
            r, g, b, a = pixels[x, y]
            row += bytes((b, g, r, a))
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        rows.append(bytes(row))
        mask += bits
    colour = b''.join(rows)
    header = struct.pack('<IiiHHIIiiII', 40, w, 2 * h, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    return header + colour + bytes(mask)


def png(image):
    out = io.BytesIO()
    image.save(out, 'PNG', optimize=True)
    return out.getvalue()


def ico(images):
    """A .ico file of `images` (RGBA, square), smallest first."""
    blobs = [png(i) if i.width >= PNG_FROM else bitmap(i) for i in images]
    out = bytearray(struct.pack('<HHH', 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for image, blob in zip(images, blobs):
        side = image.width if image.width < 256 else 0     # 0 stands for 256
        out += struct.pack('<BBBBHHII', side, side, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    for blob in blobs:
        out += blob
    return bytes(out)


def main(argv):
    if len(argv) == 3 and argv[1] == 'sizes' and argv[2] in SETS:
        print(';'.join(str(s) for s in SETS[argv[2]]))
    elif len(argv) == 3 and argv[1] == 'ico':
        source = master()
        data = ico([icon(source, s) for s in SETS['ico']])
        Path(argv[2]).parent.mkdir(parents=True, exist_ok=True)
        Path(argv[2]).write_bytes(data)
    elif len(argv) >= 4 and argv[1] == 'png':
        source = master()
        folder = Path(argv[2])
        folder.mkdir(parents=True, exist_ok=True)
        for size in argv[3:]:
            icon(source, int(size)).save(folder / f'icon-{size}.png', 'PNG', optimize=True)
    else:
        sys.exit(__doc__)


if __name__ == '__main__':
    main(sys.argv)
