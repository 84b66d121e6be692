// Keeps every file of the game in the browser's cache, so that it starts without a network after the
// first visit. CACHE and FILES are written above by scripts/web.sh; a new build gets a new cache name,
// and the old caches are removed once it takes over.
self.addEventListener('install', function (event) {
  event.waitUntil(
    caches.open(CACHE).then(function (cache) {
      return cache.addAll(FILES);
    }).then(function () {
      return self.skipWaiting();
    })
  );
});

self.addEventListener('activate', function (event) {
  event.waitUntil(
    caches.keys().then(function (keys) {
      return Promise.all(keys.filter(function (key) {
        return key.indexOf('ringward-') === 0 && key !== CACHE;
      }).map(function (key) {
        return caches.delete(key);
      }));
    }).then(function () {
      return self.clients.claim();
    })
  );
});

// The game's own files come from the cache first; anything else (a remote configuration on another
// host) goes to the network as usual.
self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then(function (cache) {
      return cache.match(request, {ignoreSearch: true}).then(function (hit) {
        return hit || fetch(request);
      });
    })
  );
});
