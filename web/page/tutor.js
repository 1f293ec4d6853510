// The tutor on a page: the module, the view on the page's elements, the dialogs, the
// keys, dropped files and the window's scale. main.js starts it for the learner; the
// replay test starts it with the replay module and a clock of its own.
import { loadModule } from './binding.js';
import { AboutBox, Chooser, MessageBoxes } from './dialogs.js';
import { fitWindow } from './fit.js';
import { wireInput } from './keys.js';
import { layOut } from './layout.js';
import { GlyphPane } from './panes.js';
import { PageView } from './view.js';

export async function startTutor(doc, { createModule, moduleOptions, lessons: lessonList, clock }) {
  const $ = (id) => doc.getElementById(id);
  const input = $('txtInput');
  let tutor = null;
  // A file dropped on the window answers the Open File request of its own start.
  let dropped = null;

  const messages = new MessageBoxes($('msgbox'), {
    onAllClosed: () => { if (!input.disabled) input.focus(); },
  });
  const panes = [];
  const view = new PageView(doc, {
    panes,
    messages,
    clock,
    requestFile: () => {
      if (dropped !== null) {
        const path = dropped;
        dropped = null;
        tutor.fileChosen(path);
      } else {
        chooser.show();
      }
    },
  });
  tutor = await loadModule(createModule, view, moduleOptions);
  view.onTimer1 = () => tutor.timer();
  view.onCatchUp = () => tutor.catchUp();

  const layout = tutor.layout();
  layOut(doc, layout);
  const paneOptions = { font: layout.fonts.pane, origin: layout.script };
  panes.push(new GlyphPane($('Picture1'), paneOptions), new GlyphPane($('Picture2'), paneOptions));

  // The start button works at once; the lesson list and the display font may still be
  // on their way (the panes draw again when the font is there).
  const lessons = await lessonList;
  const readLesson = async (path) => {
    const response = await fetch(path.split('/').map(encodeURIComponent).join('/'));
    if (!response.ok) throw new Error(`${response.status}`);
    tutor.putFile(path, new Uint8Array(await response.arrayBuffer()));
  };
  const chooser = new Chooser($('chooser'), {
    lessons,
    filter: '练习文件(*.txt)',
    readLesson,
    answer: (path, bytes) => {
      if (bytes) tutor.putFile(path, bytes);
      tutor.fileChosen(path);
    },
  });
  const about = new AboutBox($('frmAbout'), {
    onClosed: () => { if (!input.disabled) input.focus(); },
  });

  $('ImgStart').addEventListener('click', () => tutor.start());
  $('ImgAbout').addEventListener('click', () => about.show());
  wireInput(input, tutor);

  const dropFile = async (file) => {
    const bytes = new Uint8Array(await file.arrayBuffer());
    tutor.putFile(file.name, bytes);
    dropped = file.name;
    tutor.start();
  };
  doc.addEventListener('dragover', (e) => e.preventDefault());
  doc.addEventListener('drop', (e) => {
    e.preventDefault();
    const file = e.dataTransfer?.files?.[0];
    if (file && !messages.open && !chooser.open && !about.dialog.open) dropFile(file);
  });

  const fit = fitWindow($('Form1'), panes, doc.defaultView);
  doc.fonts.load(`${layout.fonts.pane.px}px "${layout.fonts.pane.face}"`, '-').then(fit, () => {});
  doc.body.dataset.ready = '1';
  return { tutor, view, messages, chooser, about, layout, dropFile };
}
