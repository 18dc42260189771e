"""Once visited, the game starts and plays a whole fight with the network gone: the
page's network cut through DevTools, and the server itself stopped, since the worker's
own fetches are not the page's."""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from browser import Server
from game_play import GameTest, STRONG, DRAWS, saves_text
from site_folder import ROOT


def take_the_update(test):
    """Presses "Обновить" in the notice of a new version and waits for the page to reload."""
    notice = test.driver.find_element(By.ID, 'notice')
    WebDriverWait(test.driver, 20).until(lambda d: 'Есть новая версия игры.' in notice.text)
    test.driver.execute_script('window.beforeUpdate = true')
    notice.find_element(By.TAG_NAME, 'button').click()
    WebDriverWait(test.driver, 20).until(lambda d: d.execute_script('return !window.beforeUpdate'))
    test.wait_ready()


class Offline(GameTest):
    def tearDown(self):
        self.back_online()

    def test_a_fight_is_played_after_a_reload_without_the_network(self):
        # Once the worker has kept the site, the next visit is its.
        self.driver.set_script_timeout(20)
        self.driver.execute_async_script('navigator.serviceWorker.ready.then(() => arguments[0]())')
        self.open_page()
        self.assertTrue(self.driver.execute_script('return !!navigator.serviceWorker.controller'))
        self.put_saves(saves_text(**STRONG))
        self.go_offline()
        # What the site does not hold is out of reach now.
        self.assertEqual(self.driver.execute_async_script(
            "fetch('not-in-the-site.txt').then(() => arguments[0]('reached'), () => arguments[0]('unreachable'))"),
            'unreachable')
        self.open_page()
        self.click('Command7')
        self.click('Command8')
        self.queue_draws(DRAWS)
        self.challenge_and_win('Command4', 'Command2')


class NewVersion(GameTest):
    """A new build on the server waits until the player takes it; then the page reloads
    on it. The site is a copy of the test's own, so that it can change under the page."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.original = cls.folder
        cls.copy = pathlib.Path(tempfile.mkdtemp(prefix='varnok-site-')) / 'site'
        shutil.copytree(cls.original, cls.copy)
        cls.server.stop()
        cls.folder = cls.copy
        cls.server = Server(cls.copy)

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.copy.parent, ignore_errors=True)

    def test_a_waiting_version_is_offered_and_taken(self):
        self.driver.set_script_timeout(20)
        self.driver.execute_async_script('navigator.serviceWorker.ready.then(() => arguments[0]())')
        self.open_page()
        first = self.driver.execute_script('return navigator.serviceWorker.controller.scriptURL')
        self.assertTrue(first)
        worker = self.copy / 'sw.js'
        worker.write_text(worker.read_text().replace('const VERSION = "', 'const VERSION = "next-', 1))
        self.driver.execute_async_script(
            'navigator.serviceWorker.getRegistration().then(r => r.update()).then(() => arguments[0]())')
        take_the_update(self)
        cache = self.driver.execute_async_script('caches.keys().then(arguments[0])')
        self.assertEqual([name for name in cache if name.startswith('varnok-')], [
            next(name for name in cache if name.startswith('varnok-next-'))])


def make_worker(folder):
    """The worker made again over the folder, as the build makes it."""
    subprocess.run([sys.executable, str(ROOT / 'tools' / 'web' / 'make_service_worker.py'), str(folder),
                    str(ROOT / 'src' / 'web' / 'sw.js.in'), str(folder / 'sw.js')], check=True)


# Where a version shows itself: a line of the page's script and a rule of its style.
SCRIPT_MARK = "\ndocument.documentElement.dataset.version = 'next';\n"
STYLE_MARK = '\n#game { --version: next; }\n'
MARKS = """
return [document.documentElement.dataset.version ?? '',
        getComputedStyle(document.getElementById('game')).getPropertyValue('--version').trim()];"""

# Asks for the worker on the server and waits until it is installed and waiting, or
# failed: 'waiting', 'failed' or 'none' (no new worker found).
UPDATE = """
const done = arguments[0];
navigator.serviceWorker.getRegistration().then(async (registration) => {
  await registration.update().catch(() => {});
  const incoming = registration.installing;
  if (incoming) {
    await new Promise((settled) => {
      const look = () => ['installed', 'redundant'].includes(incoming.state) && settled();
      incoming.addEventListener('statechange', look);
      look();
    });
  }
  done(registration.waiting ? 'waiting' : incoming ? 'failed' : 'none');
});"""


class UpdateOnAPlainServer(GameTest):
    """A plain static server (this project's own serve_site.py too) sends Last-Modified and
    no Cache-Control, so the browser keeps every file as fresh for a tenth of its age
    without asking again. A new version published there still reaches a returning player
    whole: each file of it fetched anew and checked against the worker's list."""

    AGE = 100 * 24 * 3600

    def setUp(self):
        self.copy = pathlib.Path(tempfile.mkdtemp(prefix='varnok-site-')) / 'site'
        shutil.copytree(self.folder, self.copy)
        # Version 1, published long ago.
        published = time.time() - self.AGE
        for path in self.copy.rglob('*'):
            os.utime(path, (published, published))
        self.original = self.server
        self.server = Server(self.copy)
        self.driver.set_script_timeout(30)
        self.open_page(clear=True)
        self.driver.execute_async_script('navigator.serviceWorker.ready.then(() => arguments[0]())')
        # Every file of version 1 is now in the browser's HTTP cache as well as the worker's.
        self.open_page()
        self.assertTrue(self.driver.execute_script('return !!navigator.serviceWorker.controller'))
        self.assertEqual(self.driver.execute_script(MARKS), ['', ''])

    def tearDown(self):
        self.server.stop()
        self.server = self.original
        self.driver.execute_async_script("""
const done = arguments[0];
navigator.serviceWorker.getRegistrations()
  .then((all) => Promise.all(all.map((r) => r.unregister())))
  .then(() => caches.keys()).then((names) => Promise.all(names.map((n) => caches.delete(n)))).then(() => done());""")
        shutil.rmtree(self.copy.parent, ignore_errors=True)

    def publish(self):
        """Version 2: the page's script and style changed, the worker made again."""
        for name, mark in (('main.js', SCRIPT_MARK), ('varnok.css', STYLE_MARK)):
            with open(self.copy / name, 'a', encoding='utf-8') as file:
                file.write(mark)
        make_worker(self.copy)

    def test_the_new_version_runs_after_the_player_takes_it(self):
        self.publish()
        self.assertEqual(self.driver.execute_async_script(UPDATE), 'waiting')
        take_the_update(self)
        self.assertEqual(self.driver.execute_script(MARKS), ['next', 'next'])
        # And so from the worker's cache on the next visit, with the server gone.
        self.server.stop()
        self.open_page()
        self.assertEqual(self.driver.execute_script(MARKS), ['next', 'next'])

    def test_a_set_that_is_not_the_workers_is_not_taken(self):
        # Half published: the new worker is up, the page's script is still version 1's.
        script = (self.copy / 'main.js').read_bytes()
        self.publish()
        (self.copy / 'main.js').write_bytes(script)
        self.assertEqual(self.driver.execute_async_script(UPDATE), 'failed')
        self.assertNotIn('Есть новая версия игры.', self.driver.find_element(By.ID, 'notice').text)
        self.assertEqual(len(self.driver.execute_async_script('caches.keys().then(arguments[0])')), 1)
        # Version 1 still plays, whole.
        self.open_page()
        self.assertEqual(self.driver.execute_script(MARKS), ['', ''])


if __name__ == '__main__':
    unittest.main()
