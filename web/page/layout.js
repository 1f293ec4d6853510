// Makes the main window's and the About window's controls from the run core's tables and
// lays them out (pixels at 96 dots per inch, as the module gives them): each control's
// element, place, font, alignment, caption, state, colour and picture, in the window's
// order. An element's id is its control's name; an About window's control whose name the
// main window has too is "about" + its name. Every one carries its name as data-name.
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

// Each kind of control as an element of the page.
const TAGS = { GlyphPane: 'canvas', TextBox: 'input', Label: 'div', Block: 'div', Image: 'img', Button: 'img', PushButton: 'button' };
const CLASSES = { GlyphPane: 'pane', Label: 'label', Block: 'block', Button: 'button' };

function makeControl(doc, c, id, inputMaxLength) {
  const el = doc.createElement(TAGS[c.kind]);
  el.id = id;
  el.dataset.name = c.name;
  if (CLASSES[c.kind]) el.className = CLASSES[c.kind];
  if (c.kind === 'Image' || c.kind === 'Button') el.alt = c.caption;
  if (c.kind === 'TextBox') {
    Object.assign(el, { type: 'text', maxLength: inputMaxLength, autocomplete: 'off', spellcheck: false, inputMode: 'text' });
    for (const [name, value] of [['autocapitalize', 'off'], ['autocorrect', 'off'], ['enterkeyhint', 'next'], ['aria-label', 'romanization']]) {
      el.setAttribute(name, value);
    }
  }
  if (c.kind === 'PushButton') el.autofocus = true;
  return el;
}

// Makes the window's controls in `client`, before `before` (null: at the end); the letter
// blocks go together into one layer, #blocks, where the first of them is.
function makeWindow(doc, client, win, idOf, before, inputMaxLength) {
  for (const el of client.querySelectorAll('[data-name], #blocks')) el.remove();
  let blocks = null;
  for (const c of win.controls) {
    const el = makeControl(doc, c, idOf(c.name), inputMaxLength);
    if (c.kind === 'Block') {
      if (!blocks) {
        blocks = doc.createElement('div');
        blocks.id = 'blocks';
        client.insertBefore(blocks, before);
      }
      blocks.append(el);
    } else {
      client.insertBefore(el, before);
    }
    layOutControl(el, c);
  }
}

function sizeWindow(client, win) {
  client.style.width = px(win.client[2]);
  client.style.height = px(win.client[3]);
  setFont(client, win.font);
}

export function layOut(doc, layout) {
  const $ = (id) => doc.getElementById(id);

  // The main window's controls come before the page's own (the touch keys, the notice).
  const form = $('Form1');
  sizeWindow(form, layout.main);
  makeWindow(doc, form, layout.main, (name) => name, form.firstElementChild, layout.inputMaxLength);
  doc.title = layout.main.caption;

  const about = $('frmAbout');
  about.querySelector('.title').textContent = layout.about.caption;
  const client = about.querySelector('.client');
  const mainNames = new Set(layout.main.controls.map((c) => c.name));
  sizeWindow(client, layout.about);
  makeWindow(doc, client, layout.about, (name) => (mainNames.has(name) ? `about${name}` : name), null, layout.inputMaxLength);

  $('msgbox').querySelector('.title').textContent = layout.title;
}
