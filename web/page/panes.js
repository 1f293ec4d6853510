// The glyph panes Picture1 and Picture2: each draws a glyph code string with Sorvane at
// 48 px (36 pt), turned as the run turns it (270 degrees) so that the script runs from the top down, the top
// of the character cell at x = 50, y = 0, as the desktop's rotated font draws it. The
// canvas has as many pixels as the pane shows on the screen (window scale times the
// device's pixel ratio), so the script stays sharp; shaping keeps the font's contextual
// alternates (calt) on.

export class GlyphPane {
  // `turn`: the font's turn, counter-clockwise in degrees; the canvas turns the other way.
  constructor(canvas, { font, origin, turn }) {
    this.canvas = canvas;
    this.ctx = canvas.getContext('2d');
    this.font = `${font.px}px "${font.face}"`;
    this.origin = origin;        // [x, y] in CSS pixels
    this.rotation = ((360 - turn) * Math.PI) / 180;   // clockwise, in radians
    this.glyphs = '';
    this.setScale(1);
  }

  // Window scale times device pixel ratio: the canvas gets that many pixels per CSS pixel.
  setScale(scale) {
    this.scale = scale;
    const style = getComputedStyle(this.canvas);
    this.back = style.backgroundColor;
    this.fore = style.color;
    this.width = parseFloat(this.canvas.style.width);
    this.height = parseFloat(this.canvas.style.height);
    this.canvas.width = Math.round(this.width * scale);
    this.canvas.height = Math.round(this.height * scale);
    this.draw(this.glyphs);
  }

  draw(glyphs) {
    this.glyphs = glyphs;
    this.canvas.dataset.glyphs = glyphs;
    const ctx = this.ctx;
    ctx.setTransform(this.scale, 0, 0, this.scale, 0, 0);
    ctx.fillStyle = this.back;
    ctx.fillRect(0, 0, this.width, this.height);
    if (!glyphs) return;
    ctx.font = this.font;
    ctx.textBaseline = 'alphabetic';
    ctx.fillStyle = this.fore;
    // The font's ascent, once it is the display font's (a fallback's would not do).
    if (this.ascent === undefined || !this.fontReady) {
      this.fontReady = document.fonts.check(this.font);
      this.ascent = ctx.measureText(glyphs).fontBoundingBoxAscent;
    }
    const ascent = this.ascent;
    // Turned about the pen (a quarter clockwise): the line runs down, its cell to the left.
    ctx.translate(this.origin[0], this.origin[1]);
    ctx.rotate(this.rotation);
    ctx.fillText(glyphs, 0, ascent);
  }
}
