// Places the window's controls and the About window's from the run core's layout (pixels
// at 96 dots per inch, as the module gives them) and fills in the fixed texts.

const px = (n) => `${n}px`;

// Each control's rectangle in the window, as the core gives it (the touch layout starts
// from it).
const PLACES = new WeakMap();

export function placeOf(el) {
  return PLACES.get(el);
}

function place(el, [left, top, width, height]) {
  PLACES.set(el, [left, top, width, height]);
  el.style.left = px(left);
  el.style.top = px(top);
  el.style.width = px(width);
  el.style.height = px(height);
}

function setFont(el, font) {
  el.style.fontSize = px(font.px);
}

export function layOut(doc, layout) {
  const $ = (id) => doc.getElementById(id);
  const form = $('Form1');
  form.style.width = px(layout.main[2]);
  form.style.height = px(layout.main[3]);
  form.style.fontSize = px(layout.fonts.window.px);
  for (const [name, rect] of Object.entries(layout.controls)) place($(name), rect);

  setFont($('txtInput'), layout.fonts.input);
  setFont($('lblianxi'), layout.fonts.input);
  setFont($('Label1'), layout.fonts.hint);
  for (const id of ['lbtime', 'lbshudu', 'lbZql']) {
    setFont($(id), layout.fonts.status);
    // lbtime sizes itself to its caption, right-aligned at its stored right edge.
    $(id).style.height = 'auto';
  }
  // The pictures show at their own size.
  for (const id of ['Image1', 'Image2', 'ImgAbout', 'ImgStart']) {
    $(id).style.width = 'auto';
    $(id).style.height = 'auto';
  }

  // The letter blocks: one full block character each, a column left of Picture1 of which
  // each block shows one step (a pixel of the ground between neighbours).
  const blocks = $('blocks');
  blocks.replaceChildren();
  const b = layout.blocks;
  b.tops.forEach((top, i) => {
    const block = doc.createElement('div');
    block.id = `lb${i + 1}`;
    block.className = 'block';
    block.textContent = b.caption;
    block.style.left = px(b.left);
    block.style.top = px(top);
    block.style.height = px(b.pitch - 1);
    block.style.fontSize = px(layout.fonts.block.px);
    PLACES.set(block, [b.left, top, b.width, b.pitch - 1]);
    blocks.append(block);
  });
  blocks.style.left = '0';
  blocks.style.top = '0';
  for (const block of blocks.children) block.style.position = 'absolute';
  // lb12, lb11, lb10 come first in the window's order, and Picture1 lies above them all.
  blocks.style.zIndex = '0';
  for (const id of ['Picture2', 'txtInput', 'Picture1']) $(id).style.zIndex = '1';

  const about = layout.about;
  $('frmAbout').querySelector('.title').textContent = about.caption;
  const client = $('frmAbout').querySelector('.client');
  client.style.width = px(about.client[2]);
  client.style.height = px(about.client[3]);
  client.style.fontSize = px(layout.fonts.dialog.px);
  place($('aboutImage1'), about.Image1);
  place($('lblDescription'), about.lblDescription);
  setFont($('lblDescription'), layout.fonts.description);
  place($('aboutLabel1'), about.Label1);
  place($('aboutLabel2'), about.Label2);
  place($('cmdOK'), about.cmdOK);
  $('lblDescription').textContent = about.description;
  $('aboutLabel1').textContent = about.help;
  $('aboutLabel2').textContent = about.contact;
  $('cmdOK').textContent = about.ok;

  doc.title = layout.caption;
  $('lbtime').textContent = layout.clockStart;
  $('lbshudu').textContent = layout.speedStart;
}
