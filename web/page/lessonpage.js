// The lesson maker's page (lesson.html): a text pasted, dropped or opened becomes a
// practice file. The core finds the words, in the typing convention, and what it left
// out; the page shows each word in Manchu script, drawn with the display font as the
// tutor's panes draw it, under its romanization. 下载练习文件 saves the practice file;
// 开始练习 hands it to the tutor's page, which opens it as a file of the learner's own.
import createTarnwick from './tarnwick.js';
import { OutOfMemory, loadModule } from './binding.js';
import { HANDED, handOver } from './handoff.js';
import { LessonMaker } from './lessonmaker.js';
import { GlyphPane } from './panes.js';
import { MAX_FILE_BYTES } from './tutor.js';

// Words drawn at first, and at each 显示更多: every word is a canvas of its own.
const SHOWN_AT_ONCE = 200;
// A pause in typing before the text is read again.
const TYPING_PAUSE_MS = 200;
// A text this long is announced before it is read (it takes the page a moment).
const LONG_TEXT_BYTES = 2 ** 20;

const TOO_LARGE = (size) => `文件太大（${Math.ceil(size / 2 ** 20)} MB）：课文不能超过 ${MAX_FILE_BYTES / 2 ** 20} MB。`;
const NOT_READ = '读取文件时出错。';
const NOT_TEXT = '这是二进制文件，不是文本。';
const NO_MEMORY = '内存不足，无法处理这段课文。';
const NO_WORD = '没有找到满文词。';
const WORKING = '正在处理课文……';
const FOUND = (n) => `找到 ${n} 个词。`;
const LEFT_OUT = (n) => `未收入 ${n} 处（不是满文）：`;
const LINE = (line, text) => `第 ${line} 行：${text}`;
const MORE_LEFT_OUT = (n) => `……另有 ${n} 处`;
const NOT_SHOWN = (n) => `另有 ${n} 个词没有列出（练习文件里都有）。`;
const SHOW_MORE = '显示更多';
const FILE = (name) => `文件：${name}`;
const DEFAULT_NAME = '练习文件.txt';
const NOT_HANDED = '无法开始练习：浏览器不能为练习页保存练习文件。';

// The practice file's name: after the file the text came from, if any.
export function practiceName(sourceName) {
  if (!sourceName) return DEFAULT_NAME;
  const stem = sourceName.replace(/\.[^.]*$/, '') || sourceName;
  return `${stem}-练习.txt`;
}

export async function startLessonPage(doc, { createModule }) {
  const $ = (id) => doc.getElementById(id);
  const win = doc.defaultView;
  const tutor = await loadModule(createModule, {});
  const maker = new LessonMaker(tutor);
  const layout = tutor.layout();
  const pane = layout.main.controls.find((c) => c.kind === 'GlyphPane');
  const font = `${pane.font.px}px "${pane.font.face}"`;
  const measure = doc.createElement('canvas').getContext('2d');
  const fontReady = doc.fonts.load(font, '-').catch(() => {});

  const text = $('text');
  const status = $('status');
  const list = $('words');
  const more = $('more');
  const leftOut = $('leftOut');
  const download = $('download');
  const practise = $('practise');
  const fileName = $('fileName');

  // The text being made into a lesson: its bytes (a paste's UTF-8, a file's as they are)
  // and the file it came from.
  let source = null;
  let lesson = null;
  let shown = 0;

  const say = (message, error = false) => {
    status.textContent = message;
    status.classList.toggle('error', error);
  };

  const clear = () => {
    lesson = null;
    list.replaceChildren();
    more.hidden = true;
    leftOut.hidden = true;
    download.disabled = true;
    practise.disabled = true;
  };

  const drawWord = (word) => {
    const glyphs = maker.glyphs(word);
    const item = doc.createElement('li');
    const canvas = doc.createElement('canvas');
    canvas.className = 'script';
    const roman = doc.createElement('span');
    roman.className = 'roman';
    roman.textContent = word;
    item.append(canvas, roman);
    list.append(item);
    measure.font = font;
    const length = Math.ceil(measure.measureText(glyphs).width) + layout.script[1];
    canvas.style.width = `${pane.rect[2]}px`;
    canvas.style.height = `${Math.max(length + 8, 24)}px`;
    const drawn = new GlyphPane(canvas, { font: pane.font, origin: layout.script, turn: layout.turn });
    drawn.setScale(win.devicePixelRatio || 1);
    drawn.draw(glyphs);
  };

  const showMore = () => {
    const end = Math.min(lesson.words.length, shown + SHOWN_AT_ONCE);
    for (; shown < end; ++shown) drawWord(lesson.words[shown]);
    const rest = lesson.words.length - shown;
    more.hidden = rest === 0;
    more.querySelector('span').textContent = NOT_SHOWN(rest);
  };

  const showLeftOut = () => {
    leftOut.hidden = lesson.leftOutCount === 0;
    leftOut.querySelector('h2').textContent = LEFT_OUT(lesson.leftOutCount);
    const items = lesson.leftOut.map((l) => {
      const li = doc.createElement('li');
      li.textContent = LINE(l.line, l.text);
      return li;
    });
    const rest = lesson.leftOutCount - lesson.leftOut.length;
    if (rest > 0) {
      const li = doc.createElement('li');
      li.textContent = MORE_LEFT_OUT(rest);
      items.push(li);
    }
    leftOut.querySelector('ul').replaceChildren(...items);
  };

  const remake = async () => {
    clear();
    if (!source || source.bytes.length === 0) {
      say('');
      return;
    }
    if (source.bytes.length > LONG_TEXT_BYTES) {
      // A long text takes a moment: say so before the page is busy with it.
      say(WORKING);
      await new Promise((resolve) => win.requestAnimationFrame(() => win.setTimeout(resolve)));
    }
    try {
      lesson = maker.make(source.bytes, $('unique').checked);
    } catch (error) {
      lesson = null;
      say(error instanceof OutOfMemory ? NO_MEMORY : NOT_READ, true);
      return;
    }
    await fontReady;
    const found = lesson.words.length > 0;
    say(found ? FOUND(lesson.words.length) : NO_WORD, !found);
    shown = 0;
    showMore();
    showLeftOut();
    download.disabled = !found;
    practise.disabled = !found;
  };

  // Each change starts a new making; only the last one shows.
  let making = Promise.resolve();
  const makeFrom = (next) => {
    source = next;
    making = making.then(remake, remake);
    return making;
  };

  const readFile = async (file) => {
    text.value = '';
    fileName.hidden = false;
    fileName.textContent = FILE(file.name);
    if (file.size > MAX_FILE_BYTES) {
      source = null;
      clear();
      say(TOO_LARGE(file.size), true);
      return;
    }
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch {
      source = null;
      clear();
      say(NOT_READ, true);
      return;
    }
    let binary;
    try {
      binary = maker.looksBinary(bytes);
    } catch (error) {
      binary = null;
      say(error instanceof OutOfMemory ? NO_MEMORY : NOT_READ, true);
    }
    if (binary !== false) {
      source = null;
      clear();
      if (binary) say(NOT_TEXT, true);
      return;
    }
    await makeFrom({ bytes, name: file.name });
  };

  const readText = () => {
    fileName.hidden = true;
    const bytes = new TextEncoder().encode(text.value);
    if (bytes.length > MAX_FILE_BYTES) {
      source = null;
      clear();
      say(TOO_LARGE(bytes.length), true);
      return making;
    }
    return makeFrom({ bytes, name: null });
  };

  // The text is read again after a pause in typing, or at once when a button needs the
  // lesson of what the box holds now.
  let typing = null;
  text.addEventListener('input', () => {
    clearTimeout(typing);
    typing = setTimeout(() => {
      typing = null;
      readText();
    }, TYPING_PAUSE_MS);
  });
  const current = () => {
    if (typing === null) return making;
    clearTimeout(typing);
    typing = null;
    return readText();
  };
  // A file being read, until its lesson is being made.
  let reading = Promise.resolve();
  const settled = async () => {
    await reading;
    await current();
    return lesson;
  };
  $('unique').addEventListener('change', () => makeFrom(source));
  const fileInput = $('file');
  $('open').addEventListener('click', () => {
    fileInput.value = '';
    fileInput.click();
  });
  fileInput.addEventListener('change', () => {
    if (fileInput.files[0]) reading = readFile(fileInput.files[0]);
  });
  doc.addEventListener('dragover', (e) => e.preventDefault());
  doc.addEventListener('drop', (e) => {
    e.preventDefault();
    const file = e.dataTransfer?.files?.[0];
    if (file) {
      reading = readFile(file);
    } else if (e.dataTransfer?.getData('text/plain')) {
      text.value = e.dataTransfer.getData('text/plain');
      readText();
    }
  });

  const moreButton = doc.createElement('button');
  moreButton.type = 'button';
  moreButton.textContent = SHOW_MORE;
  moreButton.addEventListener('click', showMore);
  more.replaceChildren(doc.createElement('span'), moreButton);

  const name = () => practiceName(source?.name);
  download.addEventListener('click', async () => {
    if (!(await settled())?.words.length) return;
    const url = URL.createObjectURL(new Blob([maker.fileBytes()], { type: 'text/plain' }));
    const a = doc.createElement('a');
    a.href = url;
    a.download = name();
    doc.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  });
  // One hand-over at a time; the button stays as it is, so that the page the browser may
  // keep for Back still starts a run.
  let handing = false;
  practise.addEventListener('click', async () => {
    if (handing || !(await settled())?.words.length) return;
    handing = true;
    try {
      await handOver(win.indexedDB, name(), maker.fileBytes());
      win.location.assign(`./${HANDED}`);
    } catch (error) {
      console.error(error);
      say(NOT_HANDED, true);
    } finally {
      handing = false;
    }
  });

  doc.body.dataset.ready = '1';
  return { maker, tutor, settled };
}

globalThis.lessonPage = await startLessonPage(document, { createModule: createTarnwick });
