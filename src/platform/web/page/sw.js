// The page's service worker: it keeps this version's files, so that the game starts with no
// network once it has been visited. The browser looks for a new sw.js at every start; a new
// version fetches its files in the background and takes over at the first start after every
// tab of the old one is closed. Version and files are stamped in at build time.
'use strict';
const version = '@ZORBEL_PAGE_VERSION@';
const files = [@ZORBEL_PAGE_FILES@];
const cacheName = 'zorbel-' + version;

self.addEventListener('install', (event) => {
  // Past the browser's own cache: a file kept there from an older version must not slip in.
  event.waitUntil(caches.open(cacheName).then((cache) =>
    cache.addAll(files.map((file) => new Request(file, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith('zorbel-') && name !== cacheName)
         .map((name) => caches.delete(name)))));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  // The page under any address of its own ("?window=450x800" included).
  const file = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (!files.includes(file)) return;  // the store's services and the rest go to the network
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(file))
    .then((kept) => kept || fetch(request)));
});
