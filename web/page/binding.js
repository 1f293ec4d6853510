// The WebAssembly module (web/src): the run core and the converter. Text crosses as
// UTF-16 code units in the module's memory.

const decoder = new TextDecoder('utf-16le');
const utf8 = new TextDecoder();

export async function loadModule(createModule, view, moduleOptions = {}) {
  const holder = {};
  const m = await createModule({
    ...moduleOptions,
    view,
    utf16: (p, n) => decoder.decode(holder.m.HEAPU16.subarray(p >> 1, (p >> 1) + n)),
  });
  holder.m = m;
  return new Tutor(m);
}

export class Tutor {
  constructor(m) {
    this.m = m;
  }

  // Calls `fn` with `text` copied into the module as UTF-16 (pointer, length).
  withText(text, fn) {
    const p = this.m._malloc(text.length * 2 + 2);
    for (let i = 0; i < text.length; ++i) this.m.HEAPU16[(p >> 1) + i] = text.charCodeAt(i);
    try {
      return fn(p, text.length);
    } finally {
      this.m._free(p);
    }
  }

  layout() {
    const p = this.m._tw_layout();
    let end = p;
    while (this.m.HEAPU8[end]) ++end;
    return JSON.parse(utf8.decode(this.m.HEAPU8.subarray(p, end)));
  }

  putFile(path, bytes) {
    const b = this.m._malloc(bytes.length || 1);
    this.m.HEAPU8.set(bytes, b);
    try {
      this.withText(path, (p, n) => this.m._tw_put_file(p, n, b, bytes.length));
    } finally {
      this.m._free(b);
    }
  }

  start() { this.m._tw_start(); }
  fileChosen(path) { this.withText(path, (p, n) => this.m._tw_file_chosen(p, n)); }
  change(text) { this.withText(text, (p, n) => this.m._tw_change(p, n)); }
  keyDown(keyCode, shift, text) { return this.withText(text, (p, n) => this.m._tw_key_down(keyCode, shift, p, n)); }
  timer() { this.m._tw_timer(); }
  catchUp() { this.m._tw_catch_up(); }
}
