// The static page's own service worker: what the game's does for its page, no more. On
// install it keeps the page and every file the page loads in one cache, the page fetched
// once for both of its names; the same route answers from that cache without starting
// the worker, and the same cache-first handler answers where the route does not.
const CACHE = 'baseline-kept';
const PAGE = ['./', 'index.html'];
const FILES = ['fonts/VarnokSans-Regular.woff2', 'fonts/VarnokSans-Bold.woff2', 'fonts/ComicRelief-400.woff2'];

async function fetched(file) {
  const response = await fetch(new Request(file, { cache: 'default' }));
  if (!response.ok) throw new Error(`${file}: HTTP ${response.status}`);
  return response;
}

self.addEventListener('install', (event) => {
  event
    .addRoutes?.({ condition: { urlPattern: new URLPattern({ search: '' }) }, source: { cacheName: CACHE } })
    .catch((error) => console.warn('service worker routes:', error));
  event.waitUntil(
    Promise.all([PAGE[0], ...FILES].map(fetched)).then(async ([page, ...files]) => {
      const cache = await caches.open(CACHE);
      await Promise.all([
        cache.put(PAGE[1], page.clone()),
        cache.put(PAGE[0], page),
        ...files.map((response, i) => cache.put(FILES[i], response)),
      ]);
    }),
  );
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches
      .open(CACHE)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((kept) => kept || fetch(event.request)),
  );
});
