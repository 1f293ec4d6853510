// The glyph panes Picture1 and Picture2: each draws a glyph code string with Sorvane at
// 48 px (36 pt), turned by 270 degrees so that the script runs from the top down, the top
// of the character cell at x = 50, y = 0, as the desktop's rotated font draws it. The
// canvas has as many pixels as the pane shows on the screen (window scale times the
// device's pixel ratio), so the script stays sharp; shaping keeps the font's contextual
// alternates (calt) on.

export class GlyphPane {
  constructor(canvas, { font, origin }) {
    this.canvas = canvas;
    this.font = font;            // { face, px }
    this.origin = origin;        // [x, y] in CSS pixels
    this.glyphs = '';
    this.scale = 1;
  }

  // Window scale times device pixel ratio.
  setScale(scale) {
    this.scale = scale;
    this.draw(this.glyphs);
  }

  draw(glyphs) {
    this.glyphs = glyphs;
    this.canvas.dataset.glyphs = glyphs;
    const c = this.canvas;
    const w = parseFloat(c.style.width);
    const h = parseFloat(c.style.height);
    const s = this.scale;
    c.width = Math.round(w * s);
    c.height = Math.round(h * s);
    const ctx = c.getContext('2d');
    ctx.setTransform(s, 0, 0, s, 0, 0);
    ctx.fillStyle = getComputedStyle(c).backgroundColor || '#fff';
    ctx.fillRect(0, 0, w, h);
    if (!glyphs) return;
    ctx.font = `${this.font.px}px "${this.font.face}"`;
    ctx.fontKerning = 'normal';
    ctx.textBaseline = 'alphabetic';
    ctx.fillStyle = getComputedStyle(c).color || '#000';
    const ascent = ctx.measureText(glyphs).fontBoundingBoxAscent;
    // Turned a quarter clockwise about the pen: the line runs down, its cell to the left.
    ctx.translate(this.origin[0], this.origin[1]);
    ctx.rotate(Math.PI / 2);
    ctx.fillText(glyphs, 0, ascent);
  }
}
