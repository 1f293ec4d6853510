// The tutor on a page: the module, the view on the page's elements, the dialogs, the
// keys, dropped files and the window's scale. main.js starts it for the learner; the
// replay test starts it with the replay module and a clock of its own.
import { OutOfMemory, loadModule } from './binding.js';
import { AboutBox, Chooser, MessageBoxes } from './dialogs.js';
import { fitWindow } from './fit.js';
import { noticeComposition } from './imenotice.js';
import { TOUCH_QUERY, keyCodeOf, wireInput } from './keys.js';
import { layOut } from './layout.js';
import { GlyphPane } from './panes.js';
import { PageView } from './view.js';

// The largest file of the learner's own that the page reads. A lesson is a few KB, and a
// run counts at most 32,767 words (its counters are 16-bit): even at 256 bytes a word that
// is 8 MB. Larger files are refused by their size, unread; reading them whole would take
// the page's memory (the module's memory stops at 2 GB).
export const MAX_FILE_BYTES = 16 * 2 ** 20;

// Why a file cannot be opened, as the run says it after its name.
const TOO_LARGE = (size) => `文件太大（${Math.ceil(size / 2 ** 20)} MB）：练习文件不能超过 ${MAX_FILE_BYTES / 2 ** 20} MB。`;
const NOT_READ = '读取文件时出错。';
const NO_MEMORY = '内存不足，无法读入文件。';

// `lessons(folder)` gives the course's lessons in the lessons' folder the module names
// ([{ name, file }], or a promise of them).
export async function startTutor(doc, { createModule, moduleOptions, lessons: listLessons, clock }) {
  const $ = (id) => doc.getElementById(id);
  let tutor = null;
  // A file dropped on the window answers the Open File request of its own start.
  let dropped = null;

  const messages = new MessageBoxes($('msgbox'), {
    onAllClosed: () => { if (!input.disabled) input.focus(); },
  });
  const panes = new Map();
  const view = new PageView(doc, {
    panes,
    messages,
    clock,
    requestFile: (request) => {
      if (dropped !== null) {
        const path = dropped;
        dropped = null;
        tutor.fileChosen(path);
      } else {
        chooser.show(request);
      }
    },
  });
  tutor = await loadModule(createModule, view, moduleOptions);
  view.onTimer1 = () => tutor.timer();
  view.onCatchUp = () => tutor.catchUp();

  const layout = tutor.layout();
  const lessonList = listLessons(layout.lessons);
  layOut(doc, layout);
  view.timer1Ms = layout.timer1Ms;
  const input = $('txtInput');
  const paneControls = layout.main.controls.filter((c) => c.kind === 'GlyphPane');
  for (const c of paneControls) panes.set(c.name, new GlyphPane($(c.name), { font: c.font, origin: layout.script, turn: layout.turn }));

  // The start button works at once; the lesson list and the display font may still be
  // on their way (the panes draw again when the font is there).
  const lessons = await lessonList;
  const readLesson = async (path) => {
    const response = await fetch(path.split('/').map(encodeURIComponent).join('/'));
    if (!response.ok) throw new Error(`${response.status}`);
    tutor.putFile(path, new Uint8Array(await response.arrayBuffer()));
  };
  // A file of the learner's own, chosen or dropped, goes to the module before the run
  // asks for it: its bytes, or why it cannot be opened (the run says so). Only a name
  // the run takes is read, and only up to MAX_FILE_BYTES. The module keeps the last such
  // file, for a start that is cancelled (which starts the same file again).
  let ownFile = null;
  const handOver = async (file) => {
    try {
      if (!tutor.isPracticeName(file.name)) return;
      let refusal = null;
      if (file.size > MAX_FILE_BYTES) {
        refusal = TOO_LARGE(file.size);
      } else {
        try {
          tutor.putFile(file.name, new Uint8Array(await file.arrayBuffer()));
        } catch (error) {
          refusal = error instanceof OutOfMemory ? NO_MEMORY : NOT_READ;
        }
      }
      if (refusal !== null) tutor.refuseFile(file.name, refusal);
      if (ownFile !== null && ownFile !== file.name) tutor.forgetFile(ownFile);
      ownFile = file.name;
    } catch (error) {
      // The module has no memory left even for a name: the run says it cannot find it.
      console.error(error);
    }
  };
  const chooser = new Chooser($('chooser'), {
    lessons,
    readLesson,
    answer: async (path, file) => {
      if (file) await handOver(file);
      tutor.fileChosen(path);
    },
  });
  const about = new AboutBox($('frmAbout'), {
    onClosed: () => { if (!input.disabled) input.focus(); },
  });

  $('ImgStart').addEventListener('click', () => tutor.start());
  // The run's start key (Ctrl+O) does what a click on 开始练习 does, wherever the focus
  // is, also before a run, when the input box is disabled; never the browser's own Open.
  // While a dialog is open it does nothing, as a click there would.
  doc.addEventListener('keydown', (e) => {
    if (e.isComposing || e.keyCode === 229) return;
    const bits = layout.shift;
    const shift = (e.shiftKey ? bits.shift : 0) | (e.ctrlKey ? bits.ctrl : 0) | (e.altKey ? bits.alt : 0);
    if (!tutor.isStartKey(keyCodeOf(e, layout.keys), shift)) return;
    e.preventDefault();
    e.stopPropagation();
    if (!e.repeat && !messages.open && !chooser.open && !about.dialog.open) tutor.start();
  }, { capture: true });
  // The usage help names the keys the learner has: F1 and the skip keys, or on a touch
  // screen the buttons 提示 and 跳过.
  const help = about.dialog.querySelector('[data-name="Label1"]');
  const deskHelp = help.textContent;
  const touch = doc.defaultView.matchMedia?.(TOUCH_QUERY);
  $('ImgAbout').addEventListener('click', () => {
    help.textContent = touch?.matches ? layout.touchHelp : deskHelp;
    about.show();
  });
  wireInput(input, tutor, layout);
  noticeComposition(input, $('imeNotice'));

  const dropFile = async (file) => {
    await handOver(file);
    dropped = file.name;
    tutor.start();
  };
  doc.addEventListener('dragover', (e) => e.preventDefault());
  doc.addEventListener('drop', (e) => {
    e.preventDefault();
    const file = e.dataTransfer?.files?.[0];
    if (file && !messages.open && !chooser.open && !about.dialog.open) dropFile(file);
  });

  const fit = fitWindow($('Form1'), [...panes.values()], doc.defaultView);
  const paneFonts = [...new Set(paneControls.map((c) => `${c.font.px}px "${c.font.face}"`))];
  Promise.all(paneFonts.map((font) => doc.fonts.load(font, '-'))).then(fit, () => {});
  doc.body.dataset.ready = '1';
  // The page runs: whatever said it could not (opened as a file) is wrong.
  const fileNotice = $('fileNotice');
  if (fileNotice) fileNotice.hidden = true;
  return { tutor, view, messages, chooser, about, layout, dropFile };
}
