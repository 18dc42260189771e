"""The headers ./scripts/web serves the site with, as a real host sends them: types,
gzip only for what compresses and only when asked for, no-cache for every name a new
version reuses and a year only for a content-hashed one, a 304 while the ETag holds.
On a small folder of the site's kinds of file, through the server's own command
(VARNOK_SERVE_SITE)."""

import gzip
import http.client
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

SERVER = pathlib.Path(os.environ.get('VARNOK_SERVE_SITE')
                      or pathlib.Path(__file__).resolve().parents[2] / 'tools' / 'web' / 'serve_site.py')

FILES = {
    'index.html': b'<!doctype html><title>Varnok</title>' + b'<p>text</p>' * 200,
    'sw.js': b'self.addEventListener("fetch", () => {});\n' * 50,
    'manifest.webmanifest': b'{"name": "Varnok", "description": "' + b'text ' * 60 + b'"}',
    'main.js': b'export const x = 1;\n' * 100,
    'varnok.css': b'body { margin: 0; }\n' * 50,
    'varnok.wasm': b'\0asm\1\0\0\0' + bytes(4000),
    'fonts/VarnokSans-Regular.woff2': b'wOF2' + bytes(range(256)) * 8,
    'icons/192.png': b'\x89PNG\r\n\x1a\n' + bytes(500),
    'icons/varnok.svg': b'<svg xmlns="http://www.w3.org/2000/svg">' + b'<g/>' * 100 + b'</svg>',
    'varnok.1a2b3c4d5e.js': b'export default 1;\n' * 50,
}

NO_CACHE = 'no-cache'
FOR_GOOD = 'public, max-age=31536000, immutable'
# Address, its file, type, whether it is sent gzipped when asked, its caching.
CASES = [
    ('/', 'index.html', 'text/html; charset=utf-8', True, NO_CACHE),
    ('/index.html', 'index.html', 'text/html; charset=utf-8', True, NO_CACHE),
    ('/sw.js', 'sw.js', 'text/javascript; charset=utf-8', True, NO_CACHE),
    ('/manifest.webmanifest', 'manifest.webmanifest', 'application/manifest+json', True, NO_CACHE),
    ('/main.js?v=2', 'main.js', 'text/javascript; charset=utf-8', True, NO_CACHE),
    ('/varnok.css', 'varnok.css', 'text/css; charset=utf-8', True, NO_CACHE),
    ('/varnok.wasm', 'varnok.wasm', 'application/wasm', True, NO_CACHE),
    ('/fonts/VarnokSans-Regular.woff2', 'fonts/VarnokSans-Regular.woff2', 'font/woff2', False, NO_CACHE),
    ('/icons/192.png', 'icons/192.png', 'image/png', False, NO_CACHE),
    ('/icons/varnok.svg', 'icons/varnok.svg', 'image/svg+xml', True, NO_CACHE),
    ('/varnok.1a2b3c4d5e.js', 'varnok.1a2b3c4d5e.js', 'text/javascript; charset=utf-8', True, FOR_GOOD),
]


class HostHeaders(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix='varnok-host-')
        for name, content in FILES.items():
            path = pathlib.Path(cls.folder.name) / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(content)
        cls.server = subprocess.Popen([sys.executable, str(SERVER), cls.folder.name, '0'],
                                      stdout=subprocess.PIPE, text=True)
        address = cls.server.stdout.readline().strip()
        if not address:
            cls.server.wait()
            raise RuntimeError(f'{SERVER} printed no address')
        cls.port = int(address.rstrip('/').rsplit(':', 1)[1])

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        cls.server.stdout.close()
        cls.folder.cleanup()

    def get(self, path, headers=None, method='GET'):
        connection = http.client.HTTPConnection('127.0.0.1', self.port, timeout=10)
        self.addCleanup(connection.close)
        connection.request(method, path, headers=headers or {})
        response = connection.getresponse()
        return response, response.read()

    def test_each_kind_of_file_gets_its_type_compression_and_caching(self):
        for path, name, kind, compresses, caching in CASES:
            for asks in (True, False):
                with self.subTest(path, gzip=asks):
                    response, body = self.get(path, {'Accept-Encoding': 'gzip, deflate, br'} if asks else {})
                    self.assertEqual(response.status, 200)
                    self.assertEqual(response.getheader('Content-Type'), kind)
                    self.assertEqual(response.getheader('Cache-Control'), caching)
                    self.assertEqual(response.getheader('Content-Length'), str(len(body)))
                    sent_gzipped = compresses and asks
                    self.assertEqual(response.getheader('Content-Encoding'), 'gzip' if sent_gzipped else None)
                    self.assertEqual(response.getheader('Vary'), 'Accept-Encoding' if compresses else None)
                    self.assertEqual(gzip.decompress(body) if sent_gzipped else body, FILES[name])
                    if sent_gzipped:
                        self.assertLess(len(body), len(FILES[name]))

    def test_gzip_refused_by_its_quality_is_not_sent(self):
        for accepted in ('gzip;q=0', 'br', 'identity', ''):
            with self.subTest(accepted):
                response, body = self.get('/varnok.wasm', {'Accept-Encoding': accepted})
                self.assertIsNone(response.getheader('Content-Encoding'))
                self.assertEqual(body, FILES['varnok.wasm'])

    def test_a_file_asked_for_again_is_not_sent_again_while_it_stays(self):
        for headers in ({}, {'Accept-Encoding': 'gzip'}):
            with self.subTest(**headers):
                first, _ = self.get('/main.js', headers)
                tag = first.getheader('ETag')
                again, body = self.get('/main.js', {**headers, 'If-None-Match': tag})
                self.assertEqual((again.status, body, again.getheader('ETag')), (304, b'', tag))
                stale, body = self.get('/main.js', {**headers, 'If-None-Match': '"another"'})
                self.assertEqual((stale.status, len(body)), (200, int(stale.getheader('Content-Length'))))
        plain, _ = self.get('/main.js')
        zipped, _ = self.get('/main.js', {'Accept-Encoding': 'gzip'})
        self.assertNotEqual(plain.getheader('ETag'), zipped.getheader('ETag'), 'two bodies under one tag')

    def test_a_missing_file_and_a_folder_without_its_slash(self):
        response, _ = self.get('/nothing.js')
        self.assertEqual(response.status, 404)
        response, _ = self.get('/fonts')
        self.assertEqual((response.status, response.getheader('Location')), (301, '/fonts/'))
        response, body = self.get('/varnok.wasm', method='HEAD')
        self.assertEqual((response.status, body), (200, b''))
        self.assertEqual(response.getheader('Content-Length'), str(len(FILES['varnok.wasm'])))


if __name__ == '__main__':
    unittest.main()
