#!/usr/bin/env python3
"""Serves a folder on 127.0.0.1 with the headers a real static host sends, and prints
the address:
- the types a browser needs for the browser edition (.wasm as application/wasm, ...);
- text and the module gzip-compressed when the browser accepts it (Vary says so);
- caching that suits the service worker: a content-hashed name (varnok.1a2b3c4d.js) is
  kept for a year, every other file is asked for again each time (no-cache, answered
  with 304 while its ETag holds), so that a new version is never hidden by an old one.
usage: serve_site.py FOLDER [PORT]   (port 0, the default, takes any free one)
"""
import email.utils
import functools
import gzip
import hashlib
import http.server
import io
import os
import re
import sys
import threading
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".txt": "text/plain; charset=utf-8",
    ".svg": "image/svg+xml",
    ".wasm": "application/wasm",
    ".woff2": "font/woff2",
    ".png": "image/png",
}
# WOFF2 and PNG are compressed already.
COMPRESSED = {".html", ".css", ".js", ".mjs", ".json", ".webmanifest", ".txt", ".svg", ".wasm"}
HASHED_NAME = re.compile(r"[.-][0-9a-f]{8,}\.[A-Za-z0-9]+$")
KEEP_FOR_GOOD = "public, max-age=31536000, immutable"
ASK_EACH_TIME = "no-cache"


def accepts_gzip(header):
    for part in (header or "").split(","):
        coding, _, params = part.strip().partition(";")
        if coding.strip().lower() in ("gzip", "*"):
            quality = params.strip().lower().removeprefix("q=")
            try:
                return not params.strip() or float(quality) > 0
            except ValueError:
                return False
    return False


class Variants:
    """Each file's bytes as sent, plain and gzipped, made once while the file stays."""

    def __init__(self):
        self.lock = threading.Lock()
        self.made = {}

    def get(self, path, gzipped):
        stat = os.stat(path)
        key = (path, stat.st_mtime_ns, stat.st_size, gzipped)
        with self.lock:
            found = self.made.get(key)
        if found is None:
            with open(path, "rb") as file:
                body = file.read()
            tag = hashlib.sha256(body).hexdigest()[:20]
            if gzipped:
                body = gzip.compress(body, compresslevel=9, mtime=0)
                tag += "-gzip"
            found = (body, f'"{tag}"', stat.st_mtime)
            with self.lock:
                self.made[key] = found
        return found


class HostHandler(http.server.SimpleHTTPRequestHandler):
    # Connections kept open, as a browser expects of a host.
    protocol_version = "HTTP/1.1"
    variants = Variants()

    def log_message(self, format, *args):
        pass

    def send_head(self):
        address = urllib.parse.urlsplit(self.path).path
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not address.endswith("/"):
                self.send_response(301)
                self.send_header("Location", address + "/")
                self.send_header("Content-Length", "0")
                self.end_headers()
                return None
            path = os.path.join(path, "index.html")
        extension = os.path.splitext(path)[1].lower()
        if not os.path.isfile(path):
            self.send_error(404, "File not found")
            return None
        compressible = extension in COMPRESSED
        gzipped = compressible and accepts_gzip(self.headers.get("Accept-Encoding"))
        body, tag, modified = self.variants.get(path, gzipped)
        fresh = self.headers.get("If-None-Match") in (tag, "*")
        self.send_response(304 if fresh else 200)
        self.send_header("Content-Type", TYPES.get(extension, "application/octet-stream"))
        if gzipped:
            self.send_header("Content-Encoding", "gzip")
        if compressible:
            self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", KEEP_FOR_GOOD if HASHED_NAME.search(path) else ASK_EACH_TIME)
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", email.utils.formatdate(modified, usegmt=True))
        self.send_header("X-Content-Type-Options", "nosniff")
        if fresh:
            self.end_headers()
            return None
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        return io.BytesIO(body)


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    port = int(argv[2]) if len(argv) == 3 else 0
    handler = functools.partial(HostHandler, directory=argv[1])
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
