"""Headless Firefox ESR driven through its own Marionette protocol, from the standard
library alone: Debian packages no geckodriver. The driver answers the part of Selenium's
WebDriver that the page tests use (get, title, execute_script, find_element(s), an element's
click, send_keys, clear, text, and the W3C actions that ActionChains sends), so the same
tests run on either engine.

Each run gets a fresh profile, and every address but 127.0.0.1 goes to a proxy that
refuses, so nothing the browser does reaches outside the machine."""

import base64
import json
import os
import pathlib
import shutil
import socket
import subprocess
import tempfile
import threading
import time

from selenium.common import exceptions
from selenium.webdriver.remote.command import Command

FIREFOX = os.environ.get('VARNOK_FIREFOX') or '/usr/bin/firefox-esr'
ELEMENT = 'element-6066-11e4-a52e-4f735466cecf'
# Firefox's start with a fresh profile takes a few seconds; a reply to one command
# waits at most for the longest script timeout a test sets.
START_WAIT = 60
REPLY_WAIT = 120


# Errors raised as Selenium raises them, so that a test catches them the same.
ERRORS = {'no such element': exceptions.NoSuchElementException,
          'stale element reference': exceptions.StaleElementReferenceException,
          'element not interactable': exceptions.ElementNotInteractableException,
          'element click intercepted': exceptions.ElementClickInterceptedException,
          'javascript error': exceptions.JavascriptException,
          'script timeout': exceptions.TimeoutException}


def marionette_error(error):
    return ERRORS.get(error.get('error'), exceptions.WebDriverException)(
        f"{error.get('error')}: {error.get('message')}")


def prefs(downloads, proxy_port):
    return {
        'marionette.port': 0,
        # Outside addresses only through a proxy that refuses; the site on 127.0.0.1 direct.
        'network.proxy.type': 1,
        'network.proxy.http': '127.0.0.1',
        'network.proxy.http_port': proxy_port,
        'network.proxy.ssl': '127.0.0.1',
        'network.proxy.ssl_port': proxy_port,
        'network.proxy.share_proxy_settings': True,
        'network.proxy.no_proxies_on': '',
        'network.proxy.allow_hijacking_localhost': False,
        'network.trr.mode': 5,
        'network.dns.disablePrefetch': True,
        'network.prefetch-next': False,
        'network.http.speculative-parallel-limit': 0,
        'network.captive-portal-service.enabled': False,
        'network.connectivity-service.enabled': False,
        # What a first start would fetch or show.
        'app.update.disabledForTesting': True,
        'app.normandy.enabled': False,
        'app.shield.optoutstudies.enabled': False,
        'messaging-system.rsexperimentloader.enabled': False,
        'browser.shell.checkDefaultBrowser': False,
        'browser.startup.page': 0,
        'browser.startup.homepage_override.mstone': 'ignore',
        'browser.aboutwelcome.enabled': False,
        'browser.newtabpage.enabled': False,
        'browser.safebrowsing.malware.enabled': False,
        'browser.safebrowsing.phishing.enabled': False,
        'browser.safebrowsing.downloads.enabled': False,
        'browser.safebrowsing.update.enabled': False,
        'browser.region.update.enabled': False,
        'datareporting.policy.dataSubmissionEnabled': False,
        'toolkit.telemetry.reportingpolicy.firstRun': False,
        'extensions.update.enabled': False,
        'extensions.getAddons.cache.enabled': False,
        'extensions.systemAddon.update.enabled': False,
        'media.gmp-manager.updateEnabled': False,
        'services.settings.server': 'data:,',
        'dom.push.connection.enabled': False,
        # The page at one CSS pixel a device pixel, as the Chromium tests have it.
        'layout.css.devPixelsPerPx': '1.0',
        'browser.download.dir': str(downloads),
        'browser.download.folderList': 2,
        'browser.download.useDownloadDir': True,
        'browser.download.always_ask_before_handling_new_types': False,
    }


def write_user_js(profile, values):
    lines = [f'user_pref({json.dumps(name)}, {json.dumps(value)});\n' for name, value in values.items()]
    (profile / 'user.js').write_text(''.join(lines))


class Element:
    def __init__(self, driver, ref):
        self.driver = driver
        self.ref = ref

    def command(self, command, /, **params):
        return self.driver.command(command, id=self.ref, **params)

    def click(self):
        self.command('WebDriver:ElementClick')

    def send_keys(self, *values):
        self.command('WebDriver:ElementSendKeys', text=''.join(str(v) for v in values))

    def clear(self):
        self.command('WebDriver:ElementClear')

    @property
    def text(self):
        return self.command('WebDriver:GetElementText')

    def get_attribute(self, name):
        """The property of that name, else the attribute, as Selenium answers."""
        value = self.command('WebDriver:GetElementProperty', name=name)
        if value is None:
            return self.command('WebDriver:GetElementAttribute', name=name)
        if isinstance(value, bool):
            return 'true' if value else None
        return str(value)

    def is_displayed(self):
        return self.command('WebDriver:IsElementDisplayed')

    def find_element(self, by, value):
        return self.driver.find_element(by, value, within=self)

    def find_elements(self, by, value):
        return self.driver.find_elements(by, value, within=self)


class Firefox:
    def __init__(self, process, port, log, proxy, page_load_strategy):
        self.process = process
        self.log = log
        self.proxy = proxy
        self.next_id = 0
        self.connection = socket.create_connection(('127.0.0.1', port), timeout=REPLY_WAIT)
        self.reader = self.connection.makefile('rb')
        hello = self.read_packet()
        if hello.get('applicationType') != 'gecko':
            raise exceptions.WebDriverException(f'not Marionette: {hello!r}')
        self.command('WebDriver:NewSession', strictFileInteractability=False, pageLoadStrategy=page_load_strategy)
        self.command('WebDriver:SetWindowRect', width=800, height=600)

    # The protocol: each packet is its JSON's length in bytes, a colon and the JSON; a
    # command is [0, id, name, parameters], its reply [1, id, error, body].

    def read_packet(self):
        length = b''
        while not length.endswith(b':'):
            byte = self.reader.read(1)
            if not byte:
                raise exceptions.WebDriverException('Firefox closed the connection')
            length += byte
        return json.loads(self.reader.read(int(length[:-1])))

    def command(self, command, /, **params):
        self.next_id += 1
        data = json.dumps([0, self.next_id, command, params], ensure_ascii=False).encode()
        self.connection.sendall(str(len(data)).encode() + b':' + data)
        while True:
            kind, reply_id, error, body = self.read_packet()
            if kind == 1 and reply_id == self.next_id:
                break
        if error:
            raise marionette_error(error)
        return self.unwrap(body.get('value') if isinstance(body, dict) and set(body) == {'value'} else body)

    def wrap(self, value):
        if isinstance(value, Element):
            return {ELEMENT: value.ref}
        if isinstance(value, (list, tuple)):
            return [self.wrap(v) for v in value]
        if isinstance(value, dict):
            return {k: self.wrap(v) for k, v in value.items()}
        return value

    def unwrap(self, value):
        if isinstance(value, dict):
            if set(value) == {ELEMENT}:
                return Element(self, value[ELEMENT])
            return {k: self.unwrap(v) for k, v in value.items()}
        if isinstance(value, list):
            return [self.unwrap(v) for v in value]
        return value

    # What the tests call, named as Selenium names it.

    def get(self, url):
        self.command('WebDriver:Navigate', url=url)

    @property
    def title(self):
        return self.command('WebDriver:GetTitle')

    def execute_script(self, script, *args):
        return self.command('WebDriver:ExecuteScript', script=script, args=self.wrap(list(args)))

    def execute_async_script(self, script, *args):
        return self.command('WebDriver:ExecuteAsyncScript', script=script, args=self.wrap(list(args)))

    def set_script_timeout(self, seconds):
        self.command('WebDriver:SetTimeouts', script=int(seconds * 1000))

    def find_element(self, by, value, within=None):
        return self.command('WebDriver:FindElement', **self.locator(by, value, within))

    def find_elements(self, by, value, within=None):
        return self.command('WebDriver:FindElements', **self.locator(by, value, within))

    @staticmethod
    def locator(by, value, within):
        return {'using': by, 'value': value, **({'element': within.ref} if within is not None else {})}

    def execute(self, command, params=None):
        """The W3C actions, as Selenium's ActionChains sends them."""
        if command == Command.W3C_ACTIONS:
            done = self.command('WebDriver:PerformActions', **self.wrap(params))
            self.focus_back_in_page()
            return done
        if command == Command.W3C_CLEAR_ACTIONS:
            return self.command('WebDriver:ReleaseActions')
        raise NotImplementedError(command)

    def focus_back_in_page(self):
        """Marionette's keys reach the page even while the browser's own (unseen) toolbar
        holds the focus, as it does after Tab past the page's last control; a real Tab that
        comes back into the page brings the window's focus with it, so here the page gets
        it back once one of its elements has the focus again."""
        if self.execute_script('return !document.hasFocus() && document.activeElement !== document.body'):
            self.command('WebDriver:SwitchToWindow', handle=self.command('WebDriver:GetWindowHandle'), focus=True)

    def save_screenshot(self, path):
        pathlib.Path(path).write_bytes(base64.b64decode(self.command('WebDriver:TakeScreenshot')))

    def quit(self):
        try:
            self.command('Marionette:Quit', flags=['eForceQuit'])
        except (exceptions.WebDriverException, OSError):
            pass
        self.connection.close()
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.log.close()
        self.proxy.close()


class RefusingProxy:
    """Where every address but 127.0.0.1 goes: it notes the address asked for and closes
    the connection unanswered."""

    def __init__(self):
        self.socket = socket.create_server(('127.0.0.1', 0))
        self.port = self.socket.getsockname()[1]
        self.asked = []
        threading.Thread(target=self.refuse, daemon=True).start()

    def refuse(self):
        while True:
            try:
                connection, _ = self.socket.accept()
            except OSError:
                return
            with connection:
                connection.settimeout(1)
                try:
                    # "GET http://host/path HTTP/1.1" or "CONNECT host:443 HTTP/1.1"
                    self.asked.append(connection.recv(4096).split(b'\r\n')[0].decode(errors='replace'))
                except OSError:
                    pass

    def close(self):
        self.socket.close()


def start_firefox(downloads, page_load_strategy='normal'):
    """Firefox on a fresh profile, and the profile's folder for the caller to remove."""
    profile = pathlib.Path(tempfile.mkdtemp(prefix='varnok-firefox-'))
    proxy = RefusingProxy()
    write_user_js(profile, prefs(downloads, proxy.port))
    log = open(profile / 'firefox.log', 'w+b')
    # Firefox's own guard of its tests: it refuses every connection off the machine (the
    # proxy is on it), and takes the settings server named above instead of Mozilla's.
    env = {**os.environ, 'MOZ_HEADLESS': '1', 'MOZ_CRASHREPORTER_DISABLE': '1',
           'MOZ_DISABLE_NONLOCAL_CONNECTIONS': '1'}
    process = subprocess.Popen([FIREFOX, '--headless', '--marionette', '--no-remote', '--profile', str(profile),
                                'about:blank'], stdout=log, stderr=subprocess.STDOUT, env=env)
    try:
        return Firefox(process, marionette_port(profile, process), log, proxy, page_load_strategy), str(profile)
    except Exception as error:
        process.kill()
        process.wait()
        log.seek(0)
        said = log.read().decode(errors='replace')
        log.close()
        proxy.close()
        shutil.rmtree(profile, ignore_errors=True)
        raise exceptions.WebDriverException(f"{getattr(error, 'msg', error)}; Firefox said:\n{said}") from error


def marionette_port(profile, process):
    """The port Marionette took, written into the profile once it listens."""
    port_file = profile / 'MarionetteActivePort'
    deadline = time.time() + START_WAIT
    while not port_file.exists() or not port_file.read_text().strip():
        if process.poll() is not None:
            raise exceptions.WebDriverException(f'Firefox ended with {process.returncode} before Marionette listened')
        if time.time() > deadline:
            raise exceptions.WebDriverException(f'Marionette did not listen in {START_WAIT} s')
        time.sleep(0.1)
    return int(port_file.read_text())
