// The window on a touch screen without a physical keyboard (a phone or a tablet, either way
// up): the same controls, laid out for the part of the screen that is visible, which the
// on-screen keyboard shrinks (visualViewport). The glyph panes and the letter blocks keep
// their places to each other and grow or shrink together by a whole or a half number of
// device pixels per CSS pixel of the window (a landscape phone with its keyboard open at
// 2 device pixels per CSS pixel has room for 1.5 but not for 2); at a half step each
// pane is made up to a pixel larger where its side would end inside a device pixel, so
// the panes' canvases still map one to one onto the screen's pixels. Every control a
// finger taps is at least 44 x 44 CSS pixels.
//
// Two arrangements: in a column (the panes with the figures and the marks beside them;
// the hint with 提示 and 跳过 below, the input box under it, nearest the keyboard) and in
// a row (the panes on the left; the hint, the marks, the figures and the input box on
// their right). The one that shows the panes largest wins. With the keyboard open (the
// box has the focus) and too little room, 开始练习 and 关于 move out of view until it
// closes, rather than the panes shrinking below their desktop size.
import { placeOf } from './layout.js';

const M = 8;                          // the space between controls and around them
const FINGER = 44;
const TOP_BUTTON = [110, FINGER];     // 开始练习 and 关于: their pictures, padded to a finger
const KEY = [60, FINGER];             // 提示 and 跳过
const FIGURE = [100, 20];             // 时间, 速度 and 得分 with their figures, one a line
const FIGURE_PITCH = FIGURE[1] + 4;
const FIELD_MIN = 150;                // the input box and the hint, at their narrowest
const MAX_SCALE = 3;                  // the panes at most three times their desktop size
const GROUND = 4;                     // the white ground's margin around the panes

const GROUP = ['Picture1', 'Picture2', 'blocks'];
const PLACED = ['ImgStart', 'ImgAbout', 'Label1', 'txtInput', 'cmdHint', 'cmdSkip', 'Image1', 'Image2',
  'lbtime', 'lbshudu', 'lbZql'];
const FIGURES = ['lbtime', 'lbshudu', 'lbZql'];

// The rectangle around `rects` ([left, top, width, height] each) with the white ground's
// margin.
function withGround(rects) {
  const left = Math.min(...rects.map((r) => r[0])), top = Math.min(...rects.map((r) => r[1]));
  const right = Math.max(...rects.map((r) => r[0] + r[2])), bottom = Math.max(...rects.map((r) => r[1] + r[3]));
  return [left - GROUND, top - GROUND, right - left + 2 * GROUND, bottom - top + 2 * GROUND];
}

// The panes and the blocks as one piece, with the white ground around them: its
// rectangle in the window's own pixels.
function groupRect(doc) {
  const blocks = [...doc.getElementById('blocks').children].map(placeOf);
  return withGround([placeOf(doc.getElementById('Picture1')), placeOf(doc.getElementById('Picture2')), ...blocks]);
}

// Where each control goes at scale `g` for a visible area of `W` x `H`, or null where the
// arrangement does not fit.
function arrange(kind, withTop, g, W, H, group, markSize) {
  const at = {};
  // Panes drawn smaller than on the desktop (a phone on its side with the keyboard open)
  // have the marks drawn smaller with them: the word stays as large beside its mark as
  // on the desktop, never smaller than the cross.
  const mark = g < 1 ? markSize.map((v) => v * g) : markSize;
  const gw = group[2] * g, gh = group[3] * g;
  const figures = (x, y) => FIGURES.forEach((id, i) => { at[id] = [x, y + i * FIGURE_PITCH, ...FIGURE]; });
  const figuresHeight = FIGURE_PITCH * FIGURES.length;
  // 提示 and 跳过 at the right end of a row; the room they take there, with the space before them.
  const keys = (right, y) => {
    at.cmdSkip = [right - KEY[0], y, ...KEY];
    at.cmdHint = [right - 2 * KEY[0] - M, y, ...KEY];
    return 2 * KEY[0] + 2 * M;
  };
  const top = (x, y) => {
    at.ImgStart = [x, y, ...TOP_BUTTON];
    at.ImgAbout = [x + TOP_BUTTON[0] + M, y, ...TOP_BUTTON];
    return TOP_BUTTON[1] + M;
  };
  let y = M;
  if (kind === 'column') {
    if (withTop) y += top(M, y);
    at.group = [M, y];
    const side = M + gw + M;
    const sideWidth = Math.max(FIGURE[0], mark[0]);
    if (side + sideWidth + M > W) return null;
    figures(side, y);
    at.Image1 = at.Image2 = [side, y + figuresHeight + M, ...mark];
    y += Math.max(gh, figuresHeight + M + mark[1]) + M;
    const hintWidth = W - 2 * M - keys(W - M, y);
    if (hintWidth < FIELD_MIN) return null;
    at.Label1 = [M, y, hintWidth, FINGER];
    y += FINGER + M;
    at.txtInput = [M, y, W - 2 * M, FINGER];
    y += FINGER + M;
  } else {
    at.group = [M, M];
    if (gh + 2 * M > H) return null;
    const x = M + gw + M, right = W - M;
    if (withTop) y += top(x, y);
    const hintWidth = right - x - mark[0] - FIGURE[0] - 2 * M;
    if (hintWidth < FIELD_MIN) return null;
    at.Label1 = [x, y, hintWidth, FINGER];
    at.Image1 = at.Image2 = [x + hintWidth + M, y, ...mark];
    figures(right - FIGURE[0], y);
    y += Math.max(FINGER, mark[1], figuresHeight) + M;
    const inputWidth = right - x - keys(right, y);
    if (inputWidth < FIELD_MIN) return null;
    at.txtInput = [x, y, inputWidth, FINGER];
    y += FINGER + M;
  }
  return y <= H ? at : null;
}

// The panes' scales: device pixels per window pixel in halves.
const STEPS = 2;

// The largest scale at which `kind` fits.
function best(kind, withTop, W, H, dpr, group, mark) {
  for (let k = Math.floor(MAX_SCALE * dpr * STEPS); k >= 1; --k) {
    const g = k / (dpr * STEPS);
    const at = arrange(kind, withTop, g, W, H, group, mark);
    if (at) return { kind, g, at };
  }
  return null;
}

function choose(W, H, dpr, focused, group, mark) {
  const kinds = W < H ? ['column', 'row'] : ['row', 'column'];
  const pick = (withTop) => kinds.map((k) => best(k, withTop, W, H, dpr, group, mark))
    .reduce((a, b) => (b && (!a || b.g > a.g) ? b : a), null);
  let chosen = pick(true);
  if (focused && (!chosen || chosen.g < 1)) {
    const typing = pick(false);
    if (typing && (!chosen || typing.g > chosen.g)) chosen = typing;
  }
  // Nothing fits (a very small screen): the column at the smallest scale, cut off below.
  const least = 1 / (dpr * STEPS);
  return chosen ?? { kind: 'column', g: least, at: arrange('column', true, least, W, Infinity, group, mark) };
}

const saved = new WeakMap();

function keep(el) {
  if (!saved.has(el)) saved.set(el, el.style.cssText);
}

// Lays the window out for the visible area; returns the panes' scale.
export function layOutForTouch(win, viewport) {
  const doc = win.ownerDocument;
  const $ = (id) => doc.getElementById(id);
  const vv = viewport.visualViewport;
  const dpr = viewport.devicePixelRatio || 1;
  const snap = (v) => Math.round(v * dpr) / dpr;
  const W = Math.floor(vv ? vv.width : viewport.innerWidth), H = Math.floor(vv ? vv.height : viewport.innerHeight);
  const group = groupRect(doc);
  const markPlace = placeOf($('Image1'));
  const mark = [markPlace[2], markPlace[3]];
  const focused = doc.activeElement === $('txtInput');
  const { kind, g, at } = choose(W, H, dpr, focused, group, mark);

  for (const el of [win, ...GROUP.map($), ...PLACED.map($)]) keep(el);
  win.classList.add('touch');
  win.dataset.arrangement = kind;
  win.dataset.scale = String(g);
  win.style.width = `${W}px`;
  win.style.height = `${H}px`;
  win.style.transform = `translate(${snap(vv?.pageLeft ?? 0)}px, ${snap(vv?.pageTop ?? 0)}px)`;

  // The panes and the blocks: the window's point (x, y) goes to the group's place plus g
  // times its distance from the group's corner; each element is scaled about the
  // window's corner, so its own left and top stay the core's.
  const [gx, gy] = at.group.map(snap);
  const move = `translate(${gx - group[0] * g}px, ${gy - group[1] * g}px) scale(${g})`;
  for (const id of GROUP) {
    const el = $(id);
    const [left, top, width, height] = id === 'blocks' ? [0, 0] : placeOf(el);
    el.style.transformOrigin = `${-left}px ${-top}px`;
    el.style.transform = move;
    if (id !== 'blocks') {
      // Whole device pixels: at a half step a pane's sides are made an even number of
      // window pixels long (its own corner lies on a device pixel: the core's places
      // differ by even numbers of pixels).
      const halfStep = Math.round(g * dpr * STEPS) % STEPS !== 0;
      const whole = (v) => `${halfStep ? STEPS * Math.ceil(v / STEPS) : v}px`;
      el.style.width = whole(width);
      el.style.height = whole(height);
    }
  }
  // The white ground behind each pane (the blocks' with Picture1's), as the desktop's
  // picture has it.
  const blocks = $('blocks');
  const grounds = [[...blocks.children].map(placeOf).concat([placeOf($('Picture1'))]), [placeOf($('Picture2'))]];
  grounds.forEach((rects, i) => {
    const ground = withGround(rects);
    ['left', 'top', 'width', 'height'].forEach((name, k) => blocks.style.setProperty(`--ground${i}-${name}`, `${ground[k]}px`));
  });

  const hidden = [];
  for (const id of PLACED) {
    const el = $(id), rect = at[id];
    if (!rect) {
      hidden.push(id);
      continue;
    }
    el.style.left = `${rect[0]}px`;
    el.style.top = `${rect[1]}px`;
    el.style.width = `${rect[2]}px`;
    el.style.height = `${rect[3]}px`;
    el.style.visibility = '';
  }
  // Out of view while the keyboard needs the room: moved up and invisible (the hidden
  // attribute is the run's to set).
  for (const id of hidden) {
    $(id).style.top = `${-2 * FINGER}px`;
    $(id).style.visibility = 'hidden';
  }
  return g;
}

// Back to the desktop's window (a mouse or a keyboard came along).
export function leaveTouch(win) {
  if (!win.classList.contains('touch')) return;
  win.classList.remove('touch');
  delete win.dataset.arrangement;
  const doc = win.ownerDocument;
  for (const el of [win, ...GROUP.map((id) => doc.getElementById(id)), ...PLACED.map((id) => doc.getElementById(id))]) {
    if (saved.has(el)) el.style.cssText = saved.get(el);
  }
}
