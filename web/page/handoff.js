// A practice file handed from the lesson maker (lesson.html) to the tutor's page, which
// opens it as it opens a file of the learner's own. The browser's IndexedDB keeps it for
// the moment between the two pages: it takes a file of any size and works offline.
const DB = 'tarnwick-handoff';
const STORE = 'files';
const KEY = 'practice';
// The tutor's address that asks it to open the handed file.
export const HANDED = '#practise';

function openDb(indexedDB) {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(DB, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(STORE);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function done(transaction, value) {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve(value());
    transaction.onerror = () => reject(transaction.error);
    transaction.onabort = () => reject(transaction.error);
  });
}

// Keeps `bytes` as the file `name` for the tutor's page.
export async function handOver(indexedDB, name, bytes) {
  const db = await openDb(indexedDB);
  try {
    const t = db.transaction(STORE, 'readwrite');
    t.objectStore(STORE).put({ name, bytes }, KEY);
    await done(t, () => null);
  } finally {
    db.close();
  }
}

// The handed file as a File, taken (a reload does not open it again); null when there is none.
export async function takeHanded(indexedDB) {
  const db = await openDb(indexedDB);
  try {
    const t = db.transaction(STORE, 'readwrite');
    const store = t.objectStore(STORE);
    const request = store.get(KEY);
    store.delete(KEY);
    const kept = await done(t, () => request.result);
    return kept ? new File([kept.bytes], kept.name, { type: 'text/plain' }) : null;
  } finally {
    db.close();
  }
}

// On the tutor's page opened at HANDED: the handed file goes to `open` (the path of a
// dropped file), and the address loses HANDED.
export async function openHanded(win, open) {
  if (win.location.hash !== HANDED) return;
  win.history.replaceState(null, '', win.location.pathname + win.location.search);
  const file = await takeHanded(win.indexedDB);
  if (file) await open(file);
}
