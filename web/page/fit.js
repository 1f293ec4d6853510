// Scales the window to fit the screen (never below its own size where it fits) and tells
// the glyph panes how many device pixels a CSS pixel of the window takes.

export function fitWindow(win, panes, viewport = globalThis) {
  const w = win.offsetWidth, h = win.offsetHeight;
  const fit = () => {
    const vw = viewport.innerWidth, vh = viewport.innerHeight;
    const scale = Math.min(vw / w, vh / h);
    const left = Math.max(0, (vw - w * scale) / 2), top = Math.max(0, (vh - h * scale) / 2);
    win.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
    win.dataset.scale = String(scale);
    for (const pane of panes) pane.setScale(scale * (viewport.devicePixelRatio || 1));
  };
  // Moved to a screen of another pixel ratio: fit again, and watch for the next change.
  const watchRatio = () => {
    viewport.matchMedia?.(`(resolution: ${viewport.devicePixelRatio || 1}dppx)`)
      .addEventListener('change', () => { fit(); watchRatio(); }, { once: true });
  };
  fit();
  watchRatio();
  viewport.addEventListener('resize', fit);
  return fit;
}
