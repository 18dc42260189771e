#!/usr/bin/env python3
"""Writes the service worker of the site: the list of every file it keeps and a version
that changes whenever any of them does.
usage: make_service_worker.py SITE_DIR TEMPLATE OUT
"""
import hashlib
import json
import pathlib
import sys

WORKER = "sw.js"


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    site, template, out = pathlib.Path(argv[1]), pathlib.Path(argv[2]), pathlib.Path(argv[3])
    files = sorted(p.relative_to(site).as_posix() for p in site.rglob("*") if p.is_file())
    files = [f for f in files if f != WORKER and not f.startswith(".")]
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode("utf-8") + b"\0")
        digest.update((site / name).read_bytes())
    # The folder itself is the page a visitor opens.
    kept = ["./"] + files
    text = template.read_text(encoding="utf-8")
    text = text.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(kept))
    out.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
