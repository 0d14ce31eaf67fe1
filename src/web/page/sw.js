// Keeps the whole game for playing offline. Each build has its own cache (its version below changes
// with any file); a new build's worker fills its cache and takes over when no page of the old one is
// open any more, and then drops the old cache.
"use strict";
const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "reelhouse-" + VERSION;

self.addEventListener("install", (event) => {
  // The page registers the worker once it has every file: these requests are answered from the
  // browser's cache (checked, not sent again).
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((names) =>
    Promise.all(names.filter((n) => n.startsWith("reelhouse-") && n !== CACHE).map((n) => caches.delete(n)))));
});

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
  // The page itself is found whatever its URL parameters; every other file by its path.
  const key = url.pathname.endsWith("/") ? url.pathname + "index.html" : url.pathname;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(new URL(key, url.origin).href).then((hit) => hit || fetch(event.request))));
});
