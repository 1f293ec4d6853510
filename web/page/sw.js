// The service worker: keeps every file of the edition, so that after one visit the page
// loads and runs a lesson without the network. The build writes the file list and a
// version made from the files' contents; a new version replaces the old cache whole.
// Each file is asked of the server ('no-cache'), never taken from the browser's HTTP cache
// unasked: a host that lets browsers keep files would otherwise mix the old build's files
// into the new version. A file the page has just loaded is not sent again: the server
// answers that it is unchanged (ETag, 304).
const VERSION = '__VERSION__';
const FILES = __FILES__;
const CACHE = `tarnwick-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys()) {
      if (key.startsWith('tarnwick-') && key !== CACHE) await caches.delete(key);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(event.request, { ignoreSearch: true });
    if (hit) return hit;
    try {
      return await fetch(event.request);
    } catch (error) {
      // Offline: a page of the edition is its one page.
      if (event.request.mode === 'navigate') {
        const page = await cache.match('./');
        if (page) return page;
      }
      throw error;
    }
  })());
});
