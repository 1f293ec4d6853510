// Lays out the main window and the About window from the run core's tables (pixels at 96
// dots per inch, as the module gives them): each control's place, font, alignment,
// caption, state, colour and picture, in the window's order. The markup has an element
// for each control (the About window's by data-name, its names being the window's own);
// the letter blocks are made from the table's Block rows.
import { cssColour } from './view.js';

const px = (n) => `${n}px`;

// A picture of the tables (the desktop's bitmap) as the page has it: drawn as a vector
// picture, sharp at any scale.
export const artOf = (picture) => `art/${picture.replace(/\.(png|jpg)$/, '.svg')}`;

// Each control's rectangle in the window, as the core gives it (the touch layout starts
// from it).
const PLACES = new WeakMap();

export function placeOf(el) {
  return PLACES.get(el);
}

function setFont(el, font) {
  el.style.fontSize = px(font.px);
  // style.css gives each face the faces that stand in for it where it is not installed.
  el.dataset.face = font.face;
}

// The windowed controls (the glyph panes, the input box) lie above every label and
// picture, whatever their place in the window's order.
const WINDOWED = new Set(['GlyphPane', 'TextBox']);
// The controls that show their caption as text.
const CAPTIONED = new Set(['Label', 'Block', 'PushButton']);

function layOutControl(el, c) {
  const [left, top, width, height] = c.rect;
  PLACES.set(el, c.rect);
  el.style.left = px(left);
  el.style.top = px(top);
  el.style.height = px(height);
  if (c.autoSize) {
    // The box grows with its caption beyond its place, its left edge staying.
    el.style.minWidth = px(width);
    el.style.width = 'max-content';
  } else {
    el.style.width = px(width);
  }
  if (c.font) setFont(el, c.font);
  if (c.align === 'right') el.dataset.align = 'right';
  if (WINDOWED.has(c.kind)) el.style.zIndex = '1';
  if (c.kind === 'Label' || c.kind === 'Block') el.style.color = cssColour(c.fore);
  if (CAPTIONED.has(c.kind)) el.textContent = c.caption;
  if (c.picture) el.src = artOf(c.picture);
  if (c.border) el.classList.add('bordered');
  el.hidden = !c.visible;
  if (c.kind === 'TextBox' || c.kind === 'PushButton') el.disabled = !c.enabled;
}

function layOutWindow(client, win, find) {
  client.style.width = px(win.client[2]);
  client.style.height = px(win.client[3]);
  setFont(client, win.font);
  for (const c of win.controls) layOutControl(find(c), c);
}

export function layOut(doc, layout) {
  const $ = (id) => doc.getElementById(id);

  // The letter blocks, one full block character each, in a column left of Picture1 of
  // which each shows one step (a pixel of the ground between neighbours). Below the
  // windowed controls, as every label is.
  const blocks = $('blocks');
  blocks.replaceChildren();
  const block = (c) => {
    const el = doc.createElement('div');
    el.id = c.name;
    el.className = 'block';
    blocks.append(el);
    return el;
  };
  layOutWindow($('Form1'), layout.main, (c) => (c.kind === 'Block' ? block(c) : $(c.name)));
  doc.title = layout.main.caption;

  const about = $('frmAbout');
  about.querySelector('.title').textContent = layout.about.caption;
  const client = about.querySelector('.client');
  layOutWindow(client, layout.about, (c) => client.querySelector(`[data-name="${c.name}"]`));

  $('msgbox').querySelector('.title').textContent = layout.title;
}
