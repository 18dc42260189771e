"""The site's zip as a release offers it, unpacked on a host under a sub-path
(/games/varnok/) beside other things: every address the page, its worker and its
manifest use lies below that path, and once visited the game plays there offline."""

import pathlib
import shutil
import tempfile
import unittest
import zipfile

from game_play import GameTest, STRONG, DRAWS, saves_text
from site_folder import site_zip

SUB_PATH = 'games/varnok/'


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
        self.assertEqual(self.text('kill'), STRONG['kill'])
        self.queue_draws(DRAWS)
        self.challenge_and_win('Command4', 'Command2')


if __name__ == '__main__':
    unittest.main()
