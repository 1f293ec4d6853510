// Ink of a glyph pane, compared between two drawings of the same word: pixels darker than
// half are ink; a stray pixel is ink in one drawing with no ink of the other within
// `reach` pixels (anti-aliasing at the strokes' edges differs between rasterisers; a
// missing dot, a mark in another place or a join cut open does not hide there).
export function compareInk(a, b, width, height, reach = 1) {
  const ink = (rgba) => {
    const out = new Uint8Array(width * height);
    for (let i = 0; i < out.length; ++i) {
      const luma = 0.299 * rgba[4 * i] + 0.587 * rgba[4 * i + 1] + 0.114 * rgba[4 * i + 2];
      out[i] = luma < 128 ? 1 : 0;
    }
    return out;
  };
  const inkA = ink(a), inkB = ink(b);
  const near = (mask, x, y) => {
    for (let dy = -reach; dy <= reach; ++dy) {
      for (let dx = -reach; dx <= reach; ++dx) {
        const xx = x + dx, yy = y + dy;
        if (xx >= 0 && yy >= 0 && xx < width && yy < height && mask[yy * width + xx]) return true;
      }
    }
    return false;
  };
  let strayA = 0, strayB = 0, inkCountA = 0, inkCountB = 0;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const i = y * width + x;
      if (inkA[i]) { ++inkCountA; if (!near(inkB, x, y)) ++strayA; }
      if (inkB[i]) { ++inkCountB; if (!near(inkA, x, y)) ++strayB; }
    }
  }
  return { stray: strayA + strayB, strayA, strayB, inkA: inkCountA, inkB: inkCountB };
}
