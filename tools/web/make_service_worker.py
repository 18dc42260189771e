#!/usr/bin/env python3
"""Writes the service worker of the site: the list of the files it keeps, each file's
SHA-256 (the worker takes a version only when every file matches) and a version that
changes whenever any of them does.
usage: make_service_worker.py SITE_DIR TEMPLATE OUT
"""
import hashlib
import json
import pathlib
import re
import sys

WORKER = "sw.js"
# Left on the server, not kept for offline play: the faces' licences, which the page never
# reads; kept, they are bytes a first visit sends for nothing.
NOT_KEPT = ("fonts/*.txt",)


def placed(text, name, value):
    """The template with its placeholder string for NAME, in either quotes, replaced by VALUE."""
    pattern = re.compile(r"""(["'])@%s@\1""" % name)
    if not pattern.search(text):
        raise SystemExit(f"make_service_worker.py: the template has no @{name}@")
    return pattern.sub(lambda _: value, text)


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    site, template, out = pathlib.Path(argv[1]), pathlib.Path(argv[2]), pathlib.Path(argv[3])
    files = sorted(p.relative_to(site).as_posix() for p in site.rglob("*") if p.is_file())
    files = [f for f in files if f != WORKER and not f.startswith(".")]
    digest = hashlib.sha256()
    digests = {}
    for name in files:
        content = (site / name).read_bytes()
        digest.update(name.encode("utf-8") + b"\0")
        digest.update(content)
        digests[name] = hashlib.sha256(content).hexdigest()
    # The folder itself is the page a visitor opens.
    kept = ["./"] + [f for f in files if not any(pathlib.PurePosixPath(f).match(p) for p in NOT_KEPT)]
    digests["./"] = digests["index.html"]
    text = template.read_text(encoding="utf-8")
    text = text.replace("@VERSION@", digest.hexdigest()[:16])
    text = placed(text, "FILES", json.dumps(kept))
    text = placed(text, "DIGESTS", json.dumps({f: digests[f] for f in kept}, sort_keys=True))
    out.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
