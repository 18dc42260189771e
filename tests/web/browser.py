"""Headless Chromium on the site as a local server serves it, and what the tests ask of
the page: the form the module holds, the boxes the page drew, CDP commands."""

import functools
import http.server
import json
import os
import pathlib
import shutil
import socket
import socketserver
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from site_folder import ROOT, game_site, standin_site

SCREENSHOTS = pathlib.Path(os.environ.get('VARNOK_SCREENSHOTS') or ROOT / 'build' / 'web' / 'screenshots')
DOWNLOADS_WAIT = 10


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.js': 'text/javascript', '.wasm': 'application/wasm',
                      '.woff2': 'font/woff2', '.webmanifest': 'application/manifest+json'}

    def log_message(self, *args):
        pass

    def log_request(self, code='-', size='-'):
        self.server.requested.append(self.path)


class TrackingServer(socketserver.ThreadingTCPServer):
    """Keeps its connections, so that stopping it cuts also those a browser opened ahead."""

    allow_reuse_address = True
    daemon_threads = True

    def __init__(self, *args):
        self.connections = set()
        # Every address asked for, as the request line named it.
        self.requested = []
        super().__init__(*args)

    def process_request(self, request, client_address):
        self.connections.add(request)
        super().process_request(request, client_address)

    def cut_all(self):
        for connection in list(self.connections):
            try:
                connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


class Server:
    """The folder served from the host's root; the page's address is PATH below it."""

    def __init__(self, folder, port=0, path='', handler_class=QuietHandler):
        handler = functools.partial(handler_class, directory=str(folder))
        self.httpd = TrackingServer(('127.0.0.1', port), handler)
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()
        self.port = self.httpd.server_address[1]
        self.path = path
        self.requested = self.httpd.requested
        self.url = f'http://127.0.0.1:{self.port}/{path}'

    def stop(self):
        if self.httpd is None:
            return
        self.httpd.shutdown()
        self.httpd.server_close()
        self.httpd.cut_all()
        self.httpd = None


def start_chromium(downloads, page_load_strategy='normal'):
    profile = tempfile.mkdtemp(prefix='varnok-chromium-')
    options = webdriver.ChromeOptions()
    options.page_load_strategy = page_load_strategy
    options.binary_location = '/usr/bin/chromium'
    for flag in ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', f'--user-data-dir={profile}',
                 '--window-size=800,600', '--force-device-scale-factor=1']:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    options.add_experimental_option('prefs', {'download.default_directory': str(downloads),
                                              'download.prompt_for_download': False})
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    driver.execute_cdp_cmd('Browser.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': str(downloads)})
    return driver, profile


class PageTest(unittest.TestCase):
    """One browser and one server for a test class; each test starts on a fresh page."""

    # The page around the stand-in module, or the web build's site with the game.
    on_game = False
    # Where below the host's root the folder's page is.
    served_path = ''
    # How the server answers, and whether a visit waits for the page's load.
    handler_class = QuietHandler
    page_load_strategy = 'normal'
    # The engine: given the downloads' folder and the strategy, its driver and its
    # profile's folder.
    start_browser = staticmethod(start_chromium)

    @classmethod
    def site(cls):
        return game_site() if cls.on_game else standin_site()

    @classmethod
    def setUpClass(cls):
        cls.folder = cls.site()
        if cls.folder is None:
            raise RuntimeError('no web build: build the web preset, or set VARNOK_SITE to its site folder')
        cls.server = Server(cls.folder, path=cls.served_path, handler_class=cls.handler_class)
        cls.downloads = pathlib.Path(tempfile.mkdtemp(prefix='varnok-downloads-'))
        cls.driver, cls.profile = cls.start_browser(cls.downloads, cls.page_load_strategy)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()
        shutil.rmtree(cls.profile, ignore_errors=True)
        shutil.rmtree(cls.downloads, ignore_errors=True)

    def setUp(self):
        self.open_page(clear=True)

    def restart_server(self):
        """A server again on the same address, after a test stopped it."""
        self.server.stop()
        self.__class__.server = Server(self.folder, self.server.port, self.server.path, self.handler_class)

    def open_page(self, clear=False):
        self.driver.get(self.server.url)
        if clear:
            self.driver.execute_script('localStorage.clear()')
            self.driver.get(self.server.url)
        self.wait_ready()

    def wait_ready(self):
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script("return document.body.classList.contains('ready')"
                                       " || document.body.classList.contains('failed')"))
        if self.driver.execute_script("return document.body.classList.contains('failed')"):
            self.fail(self.driver.find_element(By.ID, 'loading').text)

    # What the module holds and what the page drew.

    def form(self):
        return self.driver.execute_script('return window.varnokTest.form()')

    def control(self, name):
        return next(c for c in self.form()['controls'] if c['name'] == name)

    def element(self, name):
        return self.driver.find_element(By.CSS_SELECTOR, f'#game [data-name="{name}"]')

    def target(self, name):
        """The element the player clicks, types into or focuses for a control."""
        box = self.element(name)
        if 'option' in box.get_attribute('class'):
            return box.find_element(By.TAG_NAME, 'input')
        return box

    def shown_text(self, name):
        """A control's caption as it is seen (not what a screen reader is told beside it)."""
        return self.element(name).find_element(By.CLASS_NAME, 'caption').text

    def screen(self):
        return self.form()['screen']

    def click(self, name):
        # On a touch screen a small control is pressed through its larger target.
        touch = self.driver.find_elements(By.CSS_SELECTOR, f'#game .touch-target[data-for="{name}"]')
        (touch[0] if touch else self.target(name)).click()
        self.settle()

    def settle(self):
        """Waits until the click the page forwarded has run to its end."""
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script('return !window.varnokTest.busy || !!document.querySelector("dialog[open]")'))

    def message(self):
        """The open message box's text, or None."""
        return self.driver.execute_script(
            'const d = document.getElementById("message"); return d.open ? d.querySelector("p").textContent : null')

    def press_ok(self):
        self.driver.find_element(By.ID, 'message-ok').click()
        self.settle()

    def wait_message(self):
        WebDriverWait(self.driver, 10).until(lambda d: self.message() is not None)
        return self.message()

    def queue_draws(self, draws):
        count = self.driver.execute_script(
            "return window.varnokTest.queueDraws(arguments[0])",
            ' '.join(str(r) for r in draws))
        self.assertEqual(count, len(draws))

    def cdp(self, command, params=None):
        return self.driver.execute_cdp_cmd(command, params or {})

    def go_offline(self):
        """The page's network cut and the server stopped, since the worker's own fetches are
        not the page's; back_online undoes both."""
        self.server.stop()
        self.cdp('Network.enable')
        self.set_network(offline=True)

    def back_online(self):
        self.restart_server()
        self.set_network(offline=False)

    def set_network(self, offline):
        self.cdp('Network.emulateNetworkConditions',
                 {'offline': offline, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})

    def shoot(self, name):
        SCREENSHOTS.mkdir(parents=True, exist_ok=True)
        self.driver.save_screenshot(str(SCREENSHOTS / f'{name}.png'))

    def wait_download(self, name):
        deadline = time.time() + DOWNLOADS_WAIT
        path = self.downloads / name
        while time.time() < deadline:
            if path.exists() and not list(self.downloads.glob('*.crdownload')):
                return path.read_bytes()
            time.sleep(0.1)
        self.fail(f'{name} was not downloaded')


def boxes_script():
    return """
const game = document.getElementById('game').getBoundingClientRect();
const out = {};
for (const el of document.querySelectorAll('#game [data-name]')) {
  const r = el.getBoundingClientRect();
  const style = getComputedStyle(el);
  out[el.dataset.name] = {left: r.left - game.left, top: r.top - game.top, width: r.width, height: r.height,
                          shown: el.checkVisibility(), family: style.fontFamily, size: style.fontSize,
                          weight: style.fontWeight};
}
return out;"""


def load_json(text):
    return json.loads(text)
