// The core's lesson maker in the WebAssembly module (web/src/lessonexports.cpp): text in,
// the words in the typing convention and what was left out back, the practice file's
// bytes, and a word's glyph codes as the run draws them.
const utf8 = new TextDecoder();
const latin1 = new TextDecoder('latin1');
const utf16 = new TextDecoder('utf-16le');

export class LessonMaker {
  // `tutor`: the module as binding.js loads it.
  constructor(tutor) {
    this.tutor = tutor;
    this.m = tutor.m;
  }

  // `bytes` (a Uint8Array of text in any encoding a practice file may have) as { words, leftOut: [{ text, line }], leftOutCount };
  // only each word's first occurrence with `unique`. Throws OutOfMemory.
  make(bytes, unique) {
    const lesson = this.withBytes(bytes, (b) => {
      const p = this.m._tw_lesson_make(b, bytes.length, unique ? 1 : 0);
      return JSON.parse(utf8.decode(this.m.HEAPU8.subarray(p, this.m.HEAPU8.indexOf(0, p))));
    });
    // The words are the practice file's lines (ASCII, each ended by CR LF).
    const file = this.withLength((size) => {
      const p = this.m._tw_lesson_file(size);
      return latin1.decode(this.m.HEAPU8.subarray(p, p + this.m.HEAP32[size >> 2]));
    });
    lesson.words = file ? file.slice(0, -2).split('\r\n') : [];
    return lesson;
  }

  // True when `bytes` (a file's) are no text at all: a picture, a program.
  looksBinary(bytes) {
    return this.withBytes(bytes, (b) => this.m._tw_looks_binary(b, bytes.length) !== 0);
  }

  // Calls `fn` with a copy of `bytes` in the module's memory.
  withBytes(bytes, fn) {
    const b = this.tutor.alloc(bytes.length || 1);
    try {
      this.m.HEAPU8.set(bytes, b);
      return fn(b);
    } finally {
      this.m._free(b);
    }
  }

  // The practice file of the lesson last made (a copy).
  fileBytes() {
    return this.withLength((size) => {
      const p = this.m._tw_lesson_file(size);
      return this.m.HEAPU8.slice(p, p + this.m.HEAP32[size >> 2]);
    });
  }

  // The glyph codes of `word`, to draw with the display font.
  glyphs(word) {
    return this.tutor.withText(word, (p, n) => this.withLength((length) => {
      const g = this.m._tw_glyphs(p, n, length);
      return utf16.decode(this.m.HEAPU16.subarray(g >> 1, (g >> 1) + this.m.HEAP32[length >> 2]));
    }));
  }

  withLength(fn) {
    const length = this.tutor.alloc(4);
    try {
      return fn(length);
    } finally {
      this.m._free(length);
    }
  }
}
