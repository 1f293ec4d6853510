// The page's modal dialogs: message boxes (caption "Velmora", 确定), the About window
// (好) and the chooser of practice files that stands in for the Open File dialog. Each
// is a <dialog> shown modally, so the window takes no input while it is open; Enter
// (the focused button) and Esc close it.

// The dialogs grow with the window: each is drawn at the window's scale (fit.js sets it:
// the desktop window's, 1 on a touch screen, where the boxes are laid out for the finger),
// never below their own size (a window shrunk to a small screen keeps readable boxes),
// and smaller only where that would leave the screen; a box that is open follows the
// window.
const SCREEN_MARGIN = 8;
let dialogScale = 1;

export function scaleDialogs(doc, scale) {
  dialogScale = scale;
  for (const dialog of doc.querySelectorAll('dialog.box[open]')) fitDialog(dialog);
}

export function fitDialog(dialog) {
  const view = dialog.ownerDocument.defaultView;
  dialog.style.zoom = '';
  const { width, height } = dialog.getBoundingClientRect();
  const room = (space, size) => (space - 2 * SCREEN_MARGIN) / size;
  const zoom = Math.min(Math.max(dialogScale, 1), room(view.innerWidth, width), room(view.innerHeight, height));
  if (zoom !== 1) dialog.style.zoom = String(zoom);
}

// The icons by the names the module gives them (web/src/webtutor.h); none has no glyph.
const ICON_GLYPHS = { exclamation: '!', critical: '×' };

// The OK button is the default button: Enter anywhere in the box presses it.
function enterPresses(dialog, button) {
  dialog.addEventListener('keydown', (e) => {
    if (e.key === 'Enter' && !e.isComposing) {
      e.preventDefault();
      button.click();
    }
  });
}

export class MessageBoxes {
  constructor(dialog, { onAllClosed }) {
    this.dialog = dialog;
    this.queue = [];
    this.onAllClosed = onAllClosed;
    dialog.querySelector('.ok').addEventListener('click', () => dialog.close());
    enterPresses(dialog, dialog.querySelector('.ok'));
    dialog.addEventListener('close', () => this.next());
  }

  // The run does not wait for the answer: boxes shown while one is open wait their turn.
  show(text, icon) {
    this.queue.push({ text, icon });
    if (!this.dialog.open) this.next();
  }

  get open() { return this.dialog.open; }

  next() {
    const m = this.queue.shift();
    if (!m) {
      this.onAllClosed();
      return;
    }
    this.dialog.dataset.icon = m.icon;
    this.dialog.querySelector('.icon').textContent = ICON_GLYPHS[m.icon] ?? '';
    this.dialog.querySelector('.text').textContent = m.text;
    this.dialog.showModal();
    fitDialog(this.dialog);
    this.dialog.querySelector('.ok').focus();
  }
}

export class AboutBox {
  constructor(dialog, { onClosed }) {
    this.dialog = dialog;
    dialog.querySelector('#cmdOK').addEventListener('click', () => dialog.close());
    enterPresses(dialog, dialog.querySelector('#cmdOK'));
    dialog.addEventListener('close', onClosed);
  }

  show() {
    this.dialog.showModal();
    fitDialog(this.dialog);
    this.dialog.querySelector('#cmdOK').focus();
  }
}

// Lists the course's lessons by their Chinese names, as the Open File dialog lists the
// folder the run asks it to start in (the lessons' folder), and offers a file of the
// learner's own. The answer (a path, or '' for a cancel) goes to `answer`, with the
// learner's File, unread, for a file of their own.
export class Chooser {
  constructor(dialog, { lessons, readLesson, answer }) {
    this.dialog = dialog;
    this.answer = answer;
    this.readLesson = readLesson;
    this.answered = true;
    this.folder = '';
    const list = dialog.querySelector('.lessons');
    for (const lesson of lessons) {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.textContent = lesson.name;
      button.dataset.file = lesson.file;
      button.addEventListener('click', () => this.chooseLesson(lesson));
      item.append(button);
      list.append(item);
    }
    this.fileInput = dialog.querySelector('.file');
    dialog.querySelector('.other').addEventListener('click', () => {
      this.fileInput.value = '';
      this.fileInput.click();
    });
    this.fileInput.addEventListener('change', () => {
      const file = this.fileInput.files[0];
      if (file) this.chooseFile(file);
    });
    this.fileInput.addEventListener('cancel', () => this.finish(''));
    dialog.querySelector('.cancel').addEventListener('click', () => this.finish(''));
    // Esc, or the dialog closed by other means, is a cancel.
    dialog.addEventListener('close', () => this.finish(''));
  }

  get open() { return this.dialog.open; }

  // `request`: the run's { folder, filter }; the filter is { description, pattern },
  // parsed by the module.
  show({ folder, filter }) {
    this.folder = folder;
    this.dialog.querySelector('.filter').textContent = filter.description;
    this.answered = false;
    this.dialog.showModal();
    fitDialog(this.dialog);
    const first = this.dialog.querySelector('.lessons button');
    if (first) first.focus();
  }

  async chooseLesson(lesson) {
    const path = `${this.folder}/${lesson.file}`;
    try {
      await this.readLesson(path);
    } catch {
      // Not readable (offline before the first visit): the run says it cannot open it.
    }
    this.finish(path);
  }

  chooseFile(file) {
    this.finish(file.name, file);
  }

  finish(path, file) {
    if (this.answered) return;
    this.answered = true;
    if (this.dialog.open) this.dialog.close();
    this.answer(path, file);
  }
}
