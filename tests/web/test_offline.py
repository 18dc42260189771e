"""Once visited, the game starts and plays a whole fight with the network gone: the
page's network cut through DevTools, and the server itself stopped, since the worker's
own fetches are not the page's."""

import pathlib
import shutil
import tempfile
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from browser import Server
from game_play import GameTest, STRONG, DRAWS, saves_text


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
        notice = self.driver.find_element(By.ID, 'notice')
        WebDriverWait(self.driver, 20).until(lambda d: 'Есть новая версия игры.' in notice.text)
        self.driver.execute_script('window.beforeUpdate = true')
        notice.find_element(By.TAG_NAME, 'button').click()
        WebDriverWait(self.driver, 20).until(lambda d: d.execute_script('return !window.beforeUpdate'))
        self.wait_ready()
        cache = self.driver.execute_async_script('caches.keys().then(arguments[0])')
        self.assertEqual([name for name in cache if name.startswith('varnok-')], [
            next(name for name in cache if name.startswith('varnok-next-'))])


if __name__ == '__main__':
    unittest.main()
