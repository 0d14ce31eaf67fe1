#!/usr/bin/env python3
"""A small static server for the web page folder, as a static host serves it: the right types for
.wasm and the manifest, and gzip for what compresses (the game's code, the indexes, the page).
Usage: serve.py FOLDER [--port 8080] [--bind 127.0.0.1]"""
import argparse
import functools
import gzip
import http.server
import os
import sys
import threading

COMPRESSED = {".wasm", ".js", ".json", ".html", ".webmanifest"}


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".webmanifest": "application/manifest+json", ".js": "text/javascript"}
    _gzipped = {}  # (path, mtime) -> bytes, shared by the server's threads
    _lock = threading.Lock()

    def log_message(self, *args):
        if self.server.verbose:
            super().log_message(*args)

    def end_headers(self):
        # The service worker keeps the game; the page must always ask for a new worker.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        ext = os.path.splitext(path)[1]
        if ext not in COMPRESSED or "gzip" not in self.headers.get("Accept-Encoding", "") or not os.path.isfile(path):
            return super().send_head()
        body = self.gzipped(path)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        return _Body(body)

    @classmethod
    def gzipped(cls, path):
        key = (path, os.path.getmtime(path))
        with cls._lock:
            if key not in cls._gzipped:
                with open(path, "rb") as f:
                    cls._gzipped[key] = gzip.compress(f.read(), compresslevel=6)
            return cls._gzipped[key]


class _Body:
    """What send_head hands to copyfile: the compressed bytes."""

    def __init__(self, data):
        self.data = data

    def read(self, n=-1):
        data, self.data = (self.data, b"") if n < 0 else (self.data[:n], self.data[n:])
        return data

    def close(self):
        pass


def make_server(folder, port=0, bind="127.0.0.1", verbose=False):
    server = http.server.ThreadingHTTPServer((bind, port), functools.partial(PageHandler, directory=folder))
    server.verbose = verbose
    return server


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("folder")
    ap.add_argument("--port", type=int, default=8080)
    ap.add_argument("--bind", default="127.0.0.1")
    args = ap.parse_args()
    server = make_server(args.folder, args.port, args.bind, verbose=True)
    print("Reelhouse is served on http://%s:%d/ (Ctrl+C stops)" % (args.bind, server.server_address[1]), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
