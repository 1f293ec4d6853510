// The page's entry: starts the tutor with the course's lessons, and the service worker
// that keeps the whole edition for offline use.
import createTarnwick from './tarnwick.js';
import { openHanded } from './handoff.js';
import { startTutor } from './tutor.js';

// The list of the lessons in their folder (the page preloads it).
const lessons = (folder) => fetch(`${folder}/index.json`).then((r) => r.json());
globalThis.tarnwick = await startTutor(document, { createModule: createTarnwick, lessons });
// A practice file made on lesson.html, opened as a dropped file is.
openHanded(window, globalThis.tarnwick.dropFile).catch((error) => console.error(error));

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
