"""The site's zip as a release offers it, unpacked on a host under a sub-path
(/games/varnok/) beside other things: every address the page, its worker and its
manifest use lies below that path, once visited the game plays there offline, and it
carries nothing of the tests. Nothing here asks the page a test's question: what it
shows is read off the page, as a player sees it."""

import pathlib
import re
import shutil
import tempfile
import unittest
import zipfile

from selenium.webdriver.support.ui import WebDriverWait

from game_play import GameTest, STRONG, MOST_EXCHANGES, saves_text
from site_folder import game_site, site_zip

SUB_PATH = 'games/varnok/'
# The calls the page makes of the module, and none that only a test makes.
PLAYER_CALLS = {'start', 'form', 'form_changes', 'click', 'select', 'type', 'check_saves', 'saves_limit',
                'store_failure'}
MODULE_CALLS = re.compile(r'Module\["_varnok_(\w+)"\]')
# What a shown control says: a box's text, or its caption.
SHOWN = """
const box = document.querySelector(`#game [data-name="${arguments[0]}"]`);
if (!box) return null;
const input = box.matches('input, textarea') ? box : null;
const caption = box.querySelector('.caption');
return {text: input ? input.value : (caption ? caption.textContent : ''),
        visible: getComputedStyle(box).visibility !== 'hidden' && box.offsetParent !== null};"""


class UnderASubPath(GameTest):
    served_path = SUB_PATH

    @classmethod
    def site(cls):
        archive = site_zip()
        if archive is None:
            return None
        cls.host = pathlib.Path(tempfile.mkdtemp(prefix='varnok-host-'))
        with zipfile.ZipFile(archive) as packed:
            packed.extractall(cls.host / SUB_PATH)
        # What else the host serves: a site that leaked to the root would find these.
        (cls.host / 'index.html').write_text('<!doctype html><title>Another site</title>')
        (cls.host / 'games' / 'index.html').write_text('<!doctype html><title>Games</title>')
        return cls.host

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.host, ignore_errors=True)

    def tearDown(self):
        self.back_online()

    def wait_worker(self):
        self.driver.set_script_timeout(20)
        return self.driver.execute_async_script(
            'navigator.serviceWorker.ready.then(r => arguments[0](r.scope))')

    def forget_the_site(self):
        """No worker and no cache left by an earlier test: everything is asked of the host."""
        self.driver.execute_async_script(
            'Promise.all([navigator.serviceWorker.getRegistrations()'
            '.then(rs => Promise.all(rs.map(r => r.unregister()))),'
            ' caches.keys().then(names => Promise.all(names.map(n => caches.delete(n))))]).then(() => arguments[0]())')
        self.server.requested.clear()

    # The page as a player sees it: the test's questions of GameTest answered off the page.

    def shown(self, name):
        return self.driver.execute_script(SHOWN, name)

    def text(self, name):
        return self.shown(name)['text']

    def fight_over(self):
        return self.shown('Command2')['visible']

    def screen(self):
        return self.driver.execute_script("return document.querySelector('#game .view')?.dataset.screen")

    def settle(self):
        """A click's end is not told to a player: what it shows after it is waited for."""

    def wait_until(self, what, timeout=10):
        WebDriverWait(self.driver, timeout).until(lambda d: what())

    def click_to(self, name, screen):
        self.click(name)
        self.wait_until(lambda: self.screen() == screen)

    def load_fighter(self, **slot1):
        self.put_saves(saves_text(**slot1))
        self.open_page()
        self.click_to('Command7', 'menu')
        self.click('Command8')
        self.wait_until(lambda: self.text('kill') == slot1['kill'])

    def test_the_site_carries_nothing_of_the_tests(self):
        with zipfile.ZipFile(site_zip()) as packed:
            script = packed.read('varnok.js').decode()
            names = packed.namelist()
        self.assertEqual(set(MODULE_CALLS.findall(script)) - {'host_load', 'host_lock', 'host_show_message',
                                                              'host_store'}, PLAYER_CALLS)
        self.assertNotIn('varnokTest', script)
        # The check sees a hook where one is: the tests' own module carries both.
        tests_script = (game_site() / 'varnok.js').read_text()
        self.assertIn('queue_draws', MODULE_CALLS.findall(tests_script))
        self.assertIn('varnokTest', tests_script)
        self.assertEqual([name for name in names if 'test' in name], [])
        # The page leaves no name of its own on the window, asked for a test or not: none
        # beyond those of the host's other page, asked the same way.
        names = 'return Object.getOwnPropertyNames(window)'
        self.driver.get(self.server.url.removesuffix(SUB_PATH))
        self.driver.execute_script(names)
        blank = set(self.driver.execute_script(names))
        for query in ('', '?test'):
            with self.subTest(query=query):
                self.driver.get(self.server.url + query)
                self.wait_ready()
                own = set(self.driver.execute_script(names))
                self.assertEqual(sorted(own - blank), [])

    def test_the_page_its_worker_and_its_manifest_keep_to_the_sub_path(self):
        self.forget_the_site()
        self.open_page()
        self.assertEqual(self.wait_worker(), self.server.url)
        manifest = self.driver.execute_async_script("""
            const done = arguments[0];
            const link = document.querySelector('link[rel=manifest]').href;
            fetch(link).then(r => r.json()).then(m => done({
              start: new URL(m.start_url, link).href, scope: new URL(m.scope, link).href,
              icons: m.icons.map(i => new URL(i.src, link).href)}));""")
        self.assertEqual(manifest['start'], self.server.url)
        self.assertEqual(manifest['scope'], self.server.url)
        self.assertTrue(manifest['icons'])
        kept = self.driver.execute_async_script(
            'caches.keys().then(names => caches.open(names.find(n => n.startsWith("varnok-"))))'
            '.then(cache => cache.keys()).then(requests => arguments[0](requests.map(r => r.url)))')
        self.assertIn(self.server.url, kept)
        self.assertIn(self.server.url + 'varnok.wasm', kept)
        # The icons too, though only an install fetches them.
        self.assertEqual([icon for icon in manifest['icons'] if icon not in kept], [])
        self.assertEqual([url for url in kept if not url.startswith(self.server.url)], [])
        self.load_fighter(**STRONG)
        self.assertTrue(self.server.requested)
        self.assertEqual([path for path in self.server.requested if not path.startswith('/' + SUB_PATH)], [])

    def test_a_fight_is_played_there_after_a_reload_without_the_network(self):
        self.wait_worker()
        self.open_page()
        self.assertEqual(self.driver.execute_script('return navigator.serviceWorker.controller.scriptURL'),
                         self.server.url + 'sw.js')
        self.put_saves(saves_text(**STRONG))
        self.go_offline()
        self.open_page()
        self.click('Command7')
        self.click('Command8')
        self.wait_until(lambda: self.text('kill') == STRONG['kill'])
        # The clock's draws, as a player's: the strong fighter wins whichever come.
        self.click_to('Command4', 'Bar')
        self.click_to('Command2', 'Fight')
        for _ in range(MOST_EXCHANGES):
            if self.fight_over():
                break
            self.click('Command1')
        self.assertTrue(self.fight_over())
        self.click_to('Command2', 'menu')
        self.assertEqual(self.text('kill'), str(int(STRONG['kill']) + 1))


if __name__ == '__main__':
    unittest.main()
