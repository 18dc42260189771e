"""The sites the browser tests visit: the web build's test site, the player's with the
tests' module (VARNOK_SITE, or build/web/test-site when it holds the module), the site's
zip as a release offers it (VARNOK_SITE_ZIP, or the one the web build made), and the
page's own files around the stand-in module."""

import functools
import os
import pathlib
import shutil
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]


def game_site():
    folder = pathlib.Path(os.environ.get('VARNOK_SITE') or ROOT / 'build' / 'web' / 'test-site')
    return folder if (folder / 'varnok.wasm').exists() else None


def site_zip():
    named = os.environ.get('VARNOK_SITE_ZIP')
    if named:
        return pathlib.Path(named)
    made = sorted((ROOT / 'build' / 'web').glob('varnok-*-web.zip'))
    return made[-1] if made else None


@functools.cache
def standin_site():
    return assemble_standin(pathlib.Path(tempfile.mkdtemp(prefix='varnok-standin-')) / 'site')


def assemble_standin(folder):
    from fontTools.ttLib import TTFont

    shutil.copytree(ROOT / 'src' / 'web' / 'site', folder)
    shutil.copy(ROOT / 'tests' / 'web' / 'standin' / 'varnok.js', folder / 'varnok.js')
    (folder / 'fonts').mkdir()
    # Every face the game brings, as the site's build takes them.
    for face in sorted((ROOT / 'assets' / 'fonts').glob('*.ttf')):
        font = TTFont(face)
        font.flavor = 'woff2'
        font.save(folder / 'fonts' / f'{face.stem}.woff2')
    (folder / 'icons').mkdir()
    shutil.copy(ROOT / 'data' / 'icons' / 'varnok.svg', folder / 'icons' / 'varnok.svg')
    return folder
