"""The page while it loads and when a file of it does not arrive: the window's frame at
once with "Загрузка…" and its progress, a failed file told in Russian with "Повторить",
which then starts the game; the text for a browser without JavaScript; the progress of
the module as a real host sends it, compressed or not. On a server that holds back or
refuses the files the test names, with the HTTP cache off and no service worker, so that
every visit asks the server."""

import html.parser
import pathlib
import re
import sys
import threading
import time
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from browser import PageTest, QuietHandler
from site_folder import ROOT

sys.path.insert(0, str(ROOT / 'tools' / 'web'))
from serve_site import HostHandler  # noqa: E402

# What a file's failure is told as, by the file.
FAILURES = {
    'varnok.css': 'Не удалось загрузить оформление страницы (varnok.css).',
    'main.js': 'Не удалось загрузить сценарий страницы (main.js).',
    'form_view.js': 'Не удалось загрузить сценарий страницы (main.js).',
    'varnok.js': 'Не удалось загрузить сценарий игры (varnok.js).',
    'varnok.wasm': 'Не удалось загрузить модуль игры (varnok.wasm).',
    'fonts/ComicRelief-700.woff2': 'Не удалось загрузить шрифт игры «Comic Relief» (полужирный).',
    'fonts/VarnokSans-Regular.woff2': 'Не удалось загрузить шрифт игры «Varnok Sans».',
}
CHECK_NETWORK = ' Проверьте подключение к сети и нажмите «Повторить».'


class HoldingHandler(QuietHandler):
    """Refuses the files in `refused` (503) and holds the ones in `held` until their
    event is set; the service worker is never served."""

    refused = set()
    held = {}

    def do_GET(self):
        name = self.path.split('?')[0].lstrip('/')
        if name in self.refused or name == 'sw.js':
            self.send_error(503)
            return
        if name in self.held:
            self.held[name].wait(30)
        super().do_GET()


class LoadingTest(PageTest):
    """Each visit asks the server for every file, and returns at once, so that the page
    can be looked at while it loads."""

    on_game = True
    page_load_strategy = 'none'

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.driver.execute_cdp_cmd('Network.enable', {})
        cls.driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})

    def setUp(self):
        pass

    def visit(self):
        self.driver.get('about:blank')
        self.driver.get(self.server.url)

    def wait(self, script):
        WebDriverWait(self.driver, 20).until(lambda d: d.execute_script(script))

    def wait_ready(self):
        self.wait("return document.body.classList.contains('ready') && !!document.querySelector('#game [data-name]')")


class Loading(LoadingTest):
    handler_class = HoldingHandler

    def tearDown(self):
        HoldingHandler.refused.clear()
        for event in HoldingHandler.held.values():
            event.set()
        HoldingHandler.held.clear()
        self.driver.execute_cdp_cmd('Emulation.setScriptExecutionDisabled', {'value': False})

    def shown(self, element_id):
        return self.driver.execute_script(
            'const e = document.getElementById(arguments[0]); return !!e && e.checkVisibility()', element_id)

    def test_the_frame_says_it_is_loading_with_its_progress_until_the_module_arrives(self):
        HoldingHandler.held['varnok.wasm'] = threading.Event()
        self.visit()
        # The faces and the module's script are in; the WebAssembly is still on its way.
        self.wait("const p = document.getElementById('loading-progress'); return !!p && p.value >= 5")
        frame = self.driver.find_element(By.ID, 'game')
        self.assertEqual((frame.size['width'], frame.size['height']), (454, 382))
        self.assertTrue(frame.is_displayed())
        self.assertEqual(self.driver.find_element(By.ID, 'loading-text').text, 'Загрузка…')
        progress = self.driver.execute_script(
            "const p = document.getElementById('loading-progress'); return [p.value, p.max, p.checkVisibility()]")
        self.assertEqual(progress, [5, 6, True])
        self.assertFalse(self.shown('retry'))
        HoldingHandler.held['varnok.wasm'].set()
        self.wait_ready()
        self.assertFalse(self.shown('loading'))

    def test_a_file_that_does_not_arrive_is_told_and_retried(self):
        for name, told in FAILURES.items():
            with self.subTest(name):
                # Only this file refused, whatever the last case left.
                HoldingHandler.refused.clear()
                HoldingHandler.refused.add(name)
                self.visit()
                self.wait("return document.body.classList.contains('failed')")
                loading = self.driver.find_element(By.ID, 'loading')
                self.assertTrue(loading.is_displayed())
                self.assertEqual(loading.text, told + CHECK_NETWORK + '\nПовторить')
                HoldingHandler.refused.clear()
                retry = self.driver.find_element(By.ID, 'retry')
                self.assertEqual(retry.text, 'Повторить')
                retry.click()
                self.wait_ready()

    def test_without_javascript_the_page_says_it_needs_it(self):
        self.driver.execute_cdp_cmd('Emulation.setScriptExecutionDisabled', {'value': True})
        self.visit()
        self.wait("return document.readyState === 'complete'")
        self.assertEqual(self.driver.find_element(By.ID, 'loading').text,
                         'Для игры нужен JavaScript: разрешите его этому сайту в настройках браузера.')


class HalfSendingHost(HostHandler):
    """The site as ./scripts/web serves it, gzip on or off, that sends the first half of
    varnok.wasm's body and the rest only once `rest` is set; the service worker is never
    served."""

    gzip = True
    rest = threading.Event()

    def send_head(self):
        if self.path.split('?')[0] == '/sw.js':
            self.send_error(503)
            return None
        if not self.gzip:
            del self.headers['Accept-Encoding']
        return super().send_head()

    def copyfile(self, source, outputfile):
        if self.path.split('?')[0] != '/varnok.wasm':
            return super().copyfile(source, outputfile)
        body = source.read()
        outputfile.write(body[:len(body) // 2])
        outputfile.flush()
        self.rest.wait(30)
        outputfile.write(body[len(body) // 2:])

    def log_request(self, code='-', size='-'):
        pass


class ProgressAsHostsSendIt(LoadingTest):
    handler_class = HalfSendingHost

    def tearDown(self):
        HalfSendingHost.rest.set()

    def progress(self):
        return self.driver.execute_script("return document.getElementById('loading-progress')?.value ?? 0")

    def test_the_module_counts_what_has_arrived_compressed_or_not(self):
        for gzipped in (False, True):
            with self.subTest(gzip=gzipped):
                HalfSendingHost.gzip = gzipped
                HalfSendingHost.rest = threading.Event()
                self.visit()
                # The faces and the module's script are in (5 of 6); then the module's
                # share stops where the host stopped, about half of its bytes.
                self.wait("return document.getElementById('loading-progress')?.value > 5")
                shown, now = None, self.progress()
                while shown != now:
                    time.sleep(0.3)
                    shown, now = now, self.progress()
                self.assertTrue(5.3 < shown < 5.7, f'the module shown as {shown - 5:.2f} of it with half sent')
                HalfSendingHost.rest.set()
                self.wait_ready()


class Preloaded(html.parser.HTMLParser):
    """The addresses a page's <link rel="modulepreload"> name, and how many such links."""

    def __init__(self):
        super().__init__()
        self.links = 0
        self.modules = set()

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == 'link' and 'modulepreload' in (attrs.get('rel') or '').split():
            self.links += 1
            self.modules.add(attrs['href'])


PAGE = ('/', '/index.html')
MODULE_PRELOAD = re.compile(r"<link\b[^>]*\brel=[\"']?modulepreload\b[^>]*>", re.IGNORECASE)


class PreloadsStripped(QuietHandler):
    """The page without its module preloads, so that the browser fetches each module
    only as an import asks for it; the service worker is never served."""

    def do_GET(self):
        path = self.path.split('?')[0]
        if path == '/sw.js':
            self.send_error(503)
            return
        if path not in PAGE:
            return super().do_GET()
        page = (pathlib.Path(self.directory) / 'index.html').read_text(encoding='utf-8')
        body = MODULE_PRELOAD.sub('', page).encode('utf-8')
        self.send_response(200)
        self.send_header('Content-Type', 'text/html; charset=utf-8')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)


class ModulePreloads(LoadingTest):
    """The page preloads every module it imports, at any depth from main.js, so that all
    of them are fetched at once, and nothing it does not import. The imports are the
    browser's own: the modules it asks for as it starts the page without the preloads."""

    handler_class = PreloadsStripped

    def test_every_module_imported_is_preloaded_and_nothing_else(self):
        page = (self.folder / 'index.html').read_text(encoding='utf-8')
        preloaded = Preloaded()
        preloaded.feed(page)
        # Each link the parser finds is one the stripped page lacks.
        self.assertEqual(len(MODULE_PRELOAD.findall(page)), preloaded.links)
        self.server.requested.clear()
        self.visit()
        self.wait_ready()
        fetched = {path.split('?')[0].lstrip('/') for path in self.server.requested}
        imported = {name for name in fetched if name.endswith('.js') and name != 'sw.js'}
        self.assertIn('main.js', imported)
        self.assertEqual(sorted(imported - preloaded.modules), [], 'imported but not preloaded')
        self.assertEqual(sorted(preloaded.modules - imported), [], 'preloaded but never imported')


if __name__ == '__main__':
    unittest.main()
