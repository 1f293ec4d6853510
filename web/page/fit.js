// Scales the window to fit the screen (never below its own size where it fits), the
// dialogs with it, and tells the glyph panes how many device pixels a CSS pixel of the
// window takes. On a touch screen without a physical keyboard the window is laid out for
// the screen instead (touchlayout.js), again whenever the visible area changes (the
// on-screen keyboard opens or closes, the screen turns) or the input box gains or loses
// the focus.
import { scaleDialogs } from './dialogs.js';
import { TOUCH_QUERY } from './keys.js';
import { layOutForTouch, leaveTouch } from './touchlayout.js';

export function fitWindow(win, panes, viewport = globalThis) {
  const w = win.offsetWidth, h = win.offsetHeight;
  const touch = viewport.matchMedia?.(TOUCH_QUERY);
  let paneScale = null;
  const setPaneScale = (scale) => {
    if (scale === paneScale) return;
    paneScale = scale;
    for (const pane of panes) pane.setScale(scale);
  };
  const fitDesktop = () => {
    const vw = viewport.innerWidth, vh = viewport.innerHeight;
    const scale = Math.min(vw / w, vh / h);
    const left = Math.max(0, (vw - w * scale) / 2), top = Math.max(0, (vh - h * scale) / 2);
    win.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
    win.dataset.scale = String(scale);
    for (const pane of panes) pane.setScale(scale * (viewport.devicePixelRatio || 1));
    paneScale = null;
    scaleDialogs(win.ownerDocument, scale);
  };
  const fit = () => {
    if (touch?.matches) {
      setPaneScale(layOutForTouch(win, viewport) * (viewport.devicePixelRatio || 1));
      scaleDialogs(win.ownerDocument, 1);
    } else {
      leaveTouch(win);
      fitDesktop();
    }
  };
  // Moved to a screen of another pixel ratio: fit again, and watch for the next change.
  const watchRatio = () => {
    viewport.matchMedia?.(`(resolution: ${viewport.devicePixelRatio || 1}dppx)`)
      .addEventListener('change', () => { refit(); watchRatio(); }, { once: true });
  };
  fit();
  watchRatio();
  // The caller's fit (the display font has come) draws the panes again in any case.
  const refit = () => {
    paneScale = null;
    fit();
  };
  viewport.addEventListener('resize', fit);
  touch?.addEventListener('change', fit);
  const fitTouch = () => { if (touch?.matches) fit(); };
  viewport.visualViewport?.addEventListener('resize', fitTouch);
  viewport.visualViewport?.addEventListener('scroll', fitTouch);
  const input = win.ownerDocument.getElementById('txtInput');
  input.addEventListener('focus', fitTouch);
  input.addEventListener('blur', fitTouch);
  return refit;
}
