#!/usr/bin/python3
"""The picture at the left of the installer's welcome and finish pages, from the
program's own artwork (app/art): the window's blue ground, the icon's word manju on a
white card, and the program's Chinese name written top to bottom.

    wizard_art.py ROOT OUTDIR      writes OUTDIR/wizard-96.bmp (164 x 314) and
                                   OUTDIR/wizard-192.bmp (328 x 628), 24-bit

The 192-dpi picture is drawn at twice the size, not scaled up, so it stays sharp on a
screen at 200 %.
"""
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

SIZE_96 = (164, 314)
NAME = '满文打字练习'
FACE = '/usr/share/fonts/truetype/arphic/uming.ttc'
# The main window's palette (app/art/README.md).
SKY = [(0x27, 0x5f, 0xa8), (0x86, 0xae, 0xdc), (0xf3, 0xf7, 0xfc)]
NAVY = (0x1b, 0x3a, 0x66)
WHITE = (0xff, 0xff, 0xff)
EDGE = (0x9c, 0xb8, 0xdc)


def blend(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def picture(root, scale):
    w, h = SIZE_96[0] * scale, SIZE_96[1] * scale
    image = Image.new('RGB', (w, h))
    draw = ImageDraw.Draw(image)
    for y in range(h):   # the window's ground: blue at the top, nearly white at the bottom
        t = y / (h - 1)
        colour = blend(SKY[0], SKY[1], t / 0.55) if t < 0.55 else blend(SKY[1], SKY[2], (t - 0.55) / 0.45)
        draw.line([(0, y), (w, y)], fill=colour)

    # The icon's word on a white card, as the glyph panes show the script.
    card = (22 * scale, 20 * scale, 142 * scale, 170 * scale)
    draw.rounded_rectangle(card, radius=10 * scale, fill=WHITE, outline=EDGE, width=scale)
    side = 136 * scale
    word = Image.open(root / 'app' / 'art' / 'icon-master.png').convert('RGBA').resize((side, side), Image.LANCZOS)
    image.paste(word, ((w - side) // 2, card[1] + 7 * scale), word)

    # The program's name, one character under the other, in navy on the light ground.
    font = ImageFont.truetype(FACE, 17 * scale)
    y = 190 * scale
    for ch in NAME:
        left, top, right, bottom = draw.textbbox((0, 0), ch, font=font)
        draw.text(((w - (right - left)) // 2 - left, y - top), ch, font=font, fill=NAVY)
        y += 19 * scale
    return image


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    root, out = Path(argv[1]), Path(argv[2])
    out.mkdir(parents=True, exist_ok=True)
    for dpi, scale in [(96, 1), (192, 2)]:
        picture(root, scale).save(out / f'wizard-{dpi}.bmp', 'BMP')


if __name__ == '__main__':
    main(sys.argv)
