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

// The module's memory cannot grow by what was asked for.
export class OutOfMemory extends Error {
  constructor(bytes) {
    super(`the module could not allocate ${bytes} bytes`);
    this.name = 'OutOfMemory';
  }
}

export class Tutor {
  constructor(m) {
    this.m = m;
  }

  // `bytes` of the module's memory; OutOfMemory where malloc gives none.
  alloc(bytes) {
    const p = this.m._malloc(bytes);
    if (!p) throw new OutOfMemory(bytes);
    return p;
  }

  // Calls `fn` with `text` copied into the module as UTF-16 (pointer, length).
  withText(text, fn) {
    const p = this.alloc(text.length * 2 + 2);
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

  // The module takes the copy of `bytes` over (and frees it when no run reads it).
  putFile(path, bytes) {
    const b = this.alloc(bytes.length || 1);
    this.m.HEAPU8.set(bytes, b);
    try {
      this.withText(path, (p, n) => this.m._tw_put_file(p, n, b, bytes.length));
    } catch (error) {
      this.m._free(b);
      throw error;
    }
  }

  // Opening `path` fails with `reason`.
  refuseFile(path, reason) {
    this.withText(path, (p, n) => this.withText(reason, (r, rn) => this.m._tw_refuse_file(p, n, r, rn)));
  }

  forgetFile(path) { this.withText(path, (p, n) => this.m._tw_forget_file(p, n)); }
  isPracticeName(path) { return this.withText(path, (p, n) => this.m._tw_practice_name(p, n)) !== 0; }

  start() { this.m._tw_start(); }
  isStartKey(keyCode, shift) { return this.m._tw_is_start_key(keyCode, shift) !== 0; }
  fileChosen(path) { this.withText(path, (p, n) => this.m._tw_file_chosen(p, n)); }
  change(text) { this.withText(text, (p, n) => this.m._tw_change(p, n)); }
  keyDown(keyCode, shift, text) { return this.withText(text, (p, n) => this.m._tw_key_down(keyCode, shift, p, n)); }
  timer() { this.m._tw_timer(); }
  catchUp() { this.m._tw_catch_up(); }
}
