#!/usr/bin/python3
"""The program's icons as the builds wrote them from the master:

    icons_test.py --hicolor DIR ICO...

Each .ico (the Windows program's, the installer's) holds exactly the sizes Windows asks
for, each 32-bit: below 256 px a bitmap of twice the height with its alpha and an AND
mask that agrees with it, 256 px as PNG; every image shows the same picture as the
hicolor PNG of its size (or the master scaled the same way), with a transparent ground
and solid red ink. DIR holds the hicolor set, icon-SIZE.png.
"""
import argparse
import io
import os
import struct
import sys
import unittest

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import icons  # noqa: E402

ARGS = None

# size, stored as ('bmp' | 'png')
ICO_TABLE = [(16, 'bmp'), (20, 'bmp'), (24, 'bmp'), (32, 'bmp'), (40, 'bmp'), (48, 'bmp'), (64, 'bmp'),
             (256, 'png')]
HICOLOR_SIZES = [16, 24, 32, 48, 64, 128, 256, 512]


def entries(data):
    reserved, kind, count = struct.unpack_from('<HHH', data, 0)
    assert (reserved, kind) == (0, 1), 'not an icon file'
    for i in range(count):
        w, h, colours, zero, planes, bpp, size, offset = struct.unpack_from('<BBBBHHII', data, 6 + 16 * i)
        yield {'w': w or 256, 'h': h or 256, 'colours': colours, 'planes': planes, 'bpp': bpp,
               'blob': data[offset:offset + size]}


def decode_bitmap(blob):
    """The RGBA picture of a 32-bit icon bitmap, and its AND mask as a set of (x, y)."""
    (header, w, h2, planes, bpp, compression, *_rest) = struct.unpack_from('<IiiHHIIiiII', blob, 0)
    assert (header, planes, bpp, compression) == (40, 1, 32, 0), (header, planes, bpp, compression)
    h = h2 // 2
    assert h2 == 2 * h and w == h, 'height %d is not twice the width %d' % (h2, w)
    image = Image.new('RGBA', (w, h))
    pixels = image.load()
    at = 40
    for y in range(h - 1, -1, -1):
        for x in range(w):
            b, g, r, a = blob[at:at + 4]
            pixels[x, y] = (r, g, b, a)
            at += 4
    stride = (w + 31) // 32 * 4
    masked = set()
    for y in range(h - 1, -1, -1):
        row = blob[at:at + stride]
        at += stride
        masked.update((x, y) for x in range(w) if row[x // 8] & (0x80 >> (x % 8)))
    assert at == len(blob), 'the bitmap is %d bytes, its parts %d' % (len(blob), at)
    return image, masked


def looks_like_the_icon(test, image, what):
    alphas = list(image.getchannel('A').getdata())
    clear = sum(a == 0 for a in alphas)
    solid = [p for p in image.getdata() if p[3] > 200]
    test.assertGreater(clear, len(alphas) // 3, '%s: the ground is not transparent' % what)
    test.assertGreater(len(solid), len(alphas) // 20, '%s: too little solid ink' % what)
    test.assertTrue(all(r > 2 * g and r > 2 * b for r, g, b, _ in solid), '%s: the ink is not red' % what)
    test.assertTrue(any(0 < a < 255 for a in alphas), '%s: no smooth edge (no alpha between 0 and 255)' % what)


class Icons(unittest.TestCase):
    def test_ico_files(self):
        source = icons.master()
        for path in ARGS.ico:
            data = open(path, 'rb').read()
            found = list(entries(data))
            self.assertEqual([(e['w'], e['h']) for e in found], [(s, s) for s, _ in ICO_TABLE], path)
            for e, (size, stored) in zip(found, ICO_TABLE):
                what = '%s %d px' % (os.path.basename(path), size)
                with self.subTest(what):
                    self.assertEqual((e['planes'], e['bpp'], e['colours']), (1, 32, 0), what)
                    self.assertEqual(e['blob'][:8] == b'\x89PNG\r\n\x1a\n', stored == 'png', what)
                    if stored == 'png':
                        image = Image.open(io.BytesIO(e['blob']))
                        self.assertEqual((image.mode, image.size), ('RGBA', (size, size)), what)
                    else:
                        image, masked = decode_bitmap(e['blob'])
                        clear = {(x, y) for y in range(size) for x in range(size) if image.getpixel((x, y))[3] == 0}
                        self.assertEqual(masked, clear, '%s: the AND mask is not the transparent pixels' % what)
                    self.assertEqual(list(image.convert('RGBA').getdata()), list(icons.icon(source, size).getdata()),
                                     '%s: not the master at its size' % what)
                    looks_like_the_icon(self, image.convert('RGBA'), what)

    def test_hicolor_set(self):
        for size in HICOLOR_SIZES:
            path = os.path.join(ARGS.hicolor, 'icon-%d.png' % size)
            with self.subTest(size=size):
                image = Image.open(path)
                self.assertEqual((image.format, image.mode, image.size), ('PNG', 'RGBA', (size, size)), path)
                looks_like_the_icon(self, image, path)


if __name__ == '__main__':
    parser = argparse.ArgumentParser()
    parser.add_argument('--hicolor', required=True)
    parser.add_argument('ico', nargs='+')
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest)
