#!/usr/bin/env python3
"""Packs the site folder into a zip that is the same bytes for the same site: its files
at the top of the archive in name order, each dated SOURCE_DATE_EPOCH (1980-01-01, the
earliest a zip can say, when it is not set), readable by all, compressed where that
makes it smaller, and nothing of who made it or where. Unpacked anywhere, a static web server serves it as it is.
With --files it packs the files named, each under its name in the archive, the same way
(the Windows edition's portable zip).
usage: pack_site.py SITE_DIR OUT.zip
       pack_site.py --files OUT.zip NAME=PATH...
"""
import os
import pathlib
import sys
import time
import zipfile
import zlib

EARLIEST = (1980, 1, 1, 0, 0, 0)


def stamp():
    epoch = os.environ.get('SOURCE_DATE_EPOCH', '')
    if not epoch:
        return EARLIEST
    if not epoch.isdigit():
        raise ValueError(f'SOURCE_DATE_EPOCH is not a number of seconds: {epoch!r}')
    # A zip's dates carry no zone and count in even seconds; UTC, as every builder agrees.
    return max(EARLIEST, time.gmtime(int(epoch))[:6])


def shrinks(data):
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    return len(packer.compress(data) + packer.flush()) < len(data)


def pack_site(site, out):
    names = sorted(p.relative_to(site).as_posix() for p in site.rglob('*') if p.is_file())
    # As the service worker's list: nothing hidden.
    names = [name for name in names if not any(part.startswith('.') for part in name.split('/'))]
    if 'index.html' not in names:
        raise ValueError(f'{site} holds no index.html: not a site')
    pack({name: site / name for name in names}, out)


def pack(files, out):
    """files: {name in the archive: path}."""
    when = stamp()
    partial = out.with_name(out.name + '.part')
    with zipfile.ZipFile(partial, 'w') as archive:
        for name in sorted(files):
            entry = zipfile.ZipInfo(name, date_time=when)
            entry.create_system = 3  # Unix, so that the modes below are read
            entry.external_attr = 0o100644 << 16
            data = files[name].read_bytes()
            # What deflate cannot shrink (the faces, the icons) is stored as it is.
            entry.compress_type = zipfile.ZIP_DEFLATED if shrinks(data) else zipfile.ZIP_STORED
            archive.writestr(entry, data, compresslevel=9)
    partial.replace(out)


def named_files(args):
    files = {}
    for arg in args:
        name, _, path = arg.partition('=')
        if not name or not path or name in files:
            raise ValueError(f'not NAME=PATH, or a name given twice: {arg!r}')
        files[name] = pathlib.Path(path)
    return files


def main(argv):
    if len(argv) < 3 or (argv[1] == '--files') != (len(argv) != 3):
        print(__doc__, file=sys.stderr)
        return 2
    try:
        if argv[1] == '--files':
            pack(named_files(argv[3:]), pathlib.Path(argv[2]))
        else:
            pack_site(pathlib.Path(argv[1]), pathlib.Path(argv[2]))
    except (OSError, ValueError) as error:
        print(f'pack_site.py: {error}', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
