// Replays one scripted run of core/tests/runs (?run=NAME) against the page: the page's
// own markup and code, started with the replay module (web/src/replaydriver.cpp), whose
// driver works the page's elements through the object below. The result goes into
// document.body.dataset.result: "ok", or the failures one a line.
//
// With ?via=touch the keys come as a phone's keyboard sends them: letters and Backspace
// as keydowns with key code 229 and the box's beforeinput/input (insertText,
// deleteContentBackward), F1 and PageDown as taps on 提示 and 跳过.
import createReplay from './tarnwick_replay.js';
import { KEY_BUTTONS } from './keys.js';
import { startTutor } from './tutor.js';

// The key code a key press of character `c` carries (a letter's is its upper case).
function keyCodeOfChar(c) {
  if (c >= 'a' && c <= 'z') return c.toUpperCase().charCodeAt(0);
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c === ' ') return c.charCodeAt(0);
  if (c === "'") return 0xDE;
  return 0xFF;
}

function keyDown(input, key, keyCode) {
  const e = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true });
  Object.defineProperty(e, 'keyCode', { value: keyCode });
  return input.dispatchEvent(e);   // false: the page kept the key from the box
}

// What the browser does with a key the page leaves to the box, done by hand (a key event
// made by a script has no default action): a character goes in at the caret, Backspace
// deletes the one before it, the arrows move the caret.
function insertAtCaret(input, c) {
  const at = input.selectionStart ?? input.value.length;
  input.value = input.value.slice(0, at) + c + input.value.slice(at);
  input.setSelectionRange(at + 1, at + 1);
}

function deleteBeforeCaret(input) {
  const at = input.selectionStart ?? input.value.length;
  if (at === 0) return false;
  input.value = input.value.slice(0, at - 1) + input.value.slice(at);
  input.setSelectionRange(at - 1, at - 1);
  return true;
}

const CARET_MOVES = {
  ArrowLeft: (at) => at - 1, ArrowRight: (at) => at + 1,
  ArrowUp: () => 0, ArrowDown: (at, end) => end,
};

function moveCaret(input, key) {
  const end = input.value.length;
  const at = Math.min(Math.max(CARET_MOVES[key](input.selectionStart ?? end, end), 0), end);
  input.setSelectionRange(at, at);
}

function bgrOf(cssColour) {
  const [r, g, b] = cssColour.match(/\d+/g).map(Number);
  return r | (g << 8) | (b << 16);
}

class PageDriver {
  constructor(page, setClock, touch) {
    this.page = page;
    this.touch = touch;
    // The key events' names of the run's key codes, and the buttons a touch screen has
    // for keys its keyboard lacks (F1, PageDown), by key code.
    const keys = page.layout.keys;
    this.keyNames = Object.fromEntries(Object.entries(keys).map(([name, code]) => [code, name]));
    this.touchButtons = Object.fromEntries(KEY_BUTTONS.map(([id, name]) => [keys[name], id]));
    this.backspace = keys.Backspace;
    this.setClockValue = setClock;
    this.$ = (id) => document.getElementById(id);
    this.pendingText = null;
  }

  get module() { return this.page.tutor.m; }

  // Records (fields joined by U+001F, records by U+001E) into the module's buffer; the
  // length, which may exceed `capacity` (the caller asks again with room).
  give(text, buffer, capacity) {
    if (text.length > capacity) {
      this.pendingText = text;
      return text.length;
    }
    this.pendingText = null;
    for (let i = 0; i < text.length; ++i) this.module.HEAPU16[(buffer >> 1) + i] = text.charCodeAt(i);
    return text.length;
  }

  writeFile(path, bytes) { this.page.tutor.putFile(path, bytes); }
  setClock(seconds) { this.setClockValue(seconds); }

  clickStart(path) {
    this.$('ImgStart').click();
    this.answerChooser(path);
  }

  // Ctrl+O where the focus is (the input box during a run, the page before it).
  pressOpenKey(path) {
    const e = new KeyboardEvent('keydown', { key: 'o', code: 'KeyO', ctrlKey: true, bubbles: true, cancelable: true });
    Object.defineProperty(e, 'keyCode', { value: 0x4F });
    const target = document.activeElement ?? document.body;
    if (target.dispatchEvent(e)) throw new Error('the browser would open its own Open dialog for Ctrl+O');
    this.answerChooser(path);
  }

  answerChooser(path) {
    const chooser = this.page.chooser;
    if (!chooser.open) return;
    if (path === '') chooser.dialog.querySelector('.cancel').click();
    else chooser.finish(path);
  }

  typeChar(c) {
    const input = this.$('txtInput');
    if (input.disabled) return;
    if (this.touch) {
      keyDown(input, 'Unidentified', 229);
      if (!input.dispatchEvent(new InputEvent('beforeinput', { inputType: 'insertText', data: c, bubbles: true, cancelable: true }))) return;
    } else if (!keyDown(input, c, keyCodeOfChar(c))) {
      return;
    }
    insertAtCaret(input, c);
    input.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: c, bubbles: true }));
  }

  pressKey(code) {
    const input = this.$('txtInput');
    if (input.disabled) return;
    if (this.touch && this.touchButtons[code]) {
      this.$(this.touchButtons[code]).click();
      return;
    }
    // Backspace in an empty box: a phone's keyboard has nothing to delete and sends the
    // key itself, with its code.
    if (this.touch && code === this.backspace && input.value !== '') {
      keyDown(input, 'Unidentified', 229);
      if (!input.dispatchEvent(new InputEvent('beforeinput', { inputType: 'deleteContentBackward', bubbles: true, cancelable: true }))) return;
      deleteBeforeCaret(input);
      input.dispatchEvent(new InputEvent('input', { inputType: 'deleteContentBackward', bubbles: true }));
      return;
    }
    const key = this.keyNames[code];
    if (!keyDown(input, key, code)) return;
    if (key in CARET_MOVES) moveCaret(input, key);
    if (code === this.backspace && deleteBeforeCaret(input))
      input.dispatchEvent(new InputEvent('input', { inputType: 'deleteContentBackward', bubbles: true }));
  }

  fireTimer1() { this.page.view.onTimer1(); }

  fireCatchUp() {
    this.page.view.setCatchUp(0);
    this.page.view.onCatchUp();
  }

  state(buffer, capacity) {
    if (this.pendingText !== null) return this.give(this.pendingText, buffer, capacity);
    const $ = this.$;
    const view = this.page.view;
    const fields = {
      label1Visible: $('Label1').hidden ? '0' : '1',
      check: $('Image1').hidden ? '0' : '1',
      cross: $('Image2').hidden ? '0' : '1',
      picture1: $('Picture1').dataset.glyphs ?? '',
      picture2: $('Picture2').dataset.glyphs ?? '',
      input: $('txtInput').value,
      inputEnabled: $('txtInput').disabled ? '0' : '1',
      timer1: view.timer1 !== null ? '1' : '0',
      catchUpMs: String(view.catchUp ? view.catchUp.ms : 0),
    };
    // Every caption the run sets: the main window's labels, by their names.
    for (const el of $('Form1').querySelectorAll('.label[data-name]')) fields[el.dataset.name] = el.textContent;
    for (let p = 1; p <= 12; ++p) fields[`lb${p}`] = String(bgrOf(getComputedStyle($(`lb${p}`)).color));
    const text = Object.entries(fields).map(([k, v]) => `${k}\x1f${v}`).join('\x1e');
    return this.give(text, buffer, capacity);
  }

  // The message boxes on the page, oldest first, each closed with its 确定 button.
  takeMessages(buffer, capacity) {
    if (this.pendingText !== null) return this.give(this.pendingText, buffer, capacity);
    const box = this.$('msgbox');
    const records = [];
    while (box.open) {
      records.push(`${box.dataset.icon}\x1f${box.querySelector('.text').textContent}`);
      box.querySelector('.ok').click();
    }
    return this.give(records.join('\x1e'), buffer, capacity);
  }
}

async function main() {
  const params = new URLSearchParams(location.search);
  const run = params.get('run');
  const markup = new DOMParser().parseFromString(await (await fetch(new URL('../index.html', import.meta.url))).text(), 'text/html');
  document.body.replaceWith(document.adoptNode(markup.body));

  let now = 0;
  let driver = null;
  const page = await startTutor(document, {
    createModule: createReplay,
    lessons: () => [],
    clock: () => now,
  });
  driver = new PageDriver(page, (s) => { now = s; }, params.get('via') === 'touch');
  page.tutor.m.driver = driver;

  const text = await (await fetch(new URL(`runs/${encodeURIComponent(run)}`, import.meta.url))).text();
  const m = page.tutor.m;
  const utf8 = (s) => {
    const bytes = new TextEncoder().encode(s);
    const p = m._malloc(bytes.length + 1);
    m.HEAPU8.set(bytes, p);
    m.HEAPU8[p + bytes.length] = 0;
    return p;
  };
  const name = utf8(run), body = utf8(text);
  const out = m._tw_replay(name, body);
  let end = out;
  while (m.HEAPU8[end]) ++end;
  const failures = new TextDecoder().decode(m.HEAPU8.subarray(out, end));
  document.body.dataset.result = failures === '' ? 'ok' : failures;
}

main().catch((e) => { document.body.dataset.result = `error: ${e.stack ?? e}`; });
