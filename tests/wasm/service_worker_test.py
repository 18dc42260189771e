#!/usr/bin/python3
"""The service worker in headless Chromium, on a copy of the built site: once visited the
game starts and plays with the server gone; a new build's worker keeps a cache of its
own, waits, takes over when the page asks, and leaves no old cache behind.
usage: service_worker_test.py SITE_DIR
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from selenium.common.exceptions import WebDriverException
from selenium.webdriver.support.ui import WebDriverWait

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[1]
sys.path.insert(0, str(ROOT / "bench" / "web"))
import bench_web  # noqa: E402  (its server and Chromium, as the benchmark runs them)

SITE = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else ROOT / "build" / "web" / "test-site")


def make_worker(folder):
    subprocess.run([sys.executable, str(ROOT / "tools" / "web" / "make_service_worker.py"), str(folder),
                    str(ROOT / "src" / "web" / "sw.js.in"), str(folder / "sw.js")], check=True)


class ServiceWorker(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="varnok-site-")) / "site"
        shutil.copytree(SITE, self.folder)
        self.server = bench_web.Server(self.folder)
        self.driver, self.profile = bench_web.chromium()
        self.driver.set_script_timeout(30)

    def tearDown(self):
        self.driver.quit()
        self.server.stop()
        shutil.rmtree(self.profile, ignore_errors=True)
        shutil.rmtree(self.folder.parent, ignore_errors=True)

    def visit(self, query=""):
        self.driver.get(self.server.url + query)
        bench_web.wait_ready(self.driver)
        self.driver.execute_async_script("const done = arguments[0]; navigator.serviceWorker.ready.then(() => done());")

    def caches(self):
        return self.driver.execute_async_script("const done = arguments[0]; caches.keys().then(done);")

    def test_once_visited_the_game_plays_without_the_server(self):
        self.visit()
        self.server.stop()  # stopping it again in tearDown does nothing
        self.driver.get(self.server.url)
        bench_web.wait_ready(self.driver)
        bench_web.into_fight(self.driver)
        self.assertEqual(self.driver.execute_script("return document.title"), "Схватка")

    def test_a_new_version_takes_over_when_asked_and_the_old_cache_goes(self):
        self.visit()
        old = self.caches()
        self.assertEqual(len(old), 1)
        # A new build: one file changed, the worker made again.
        with open(self.folder / "varnok.css", "a", encoding="utf-8") as css:
            css.write("\n/* a new version */\n")
        make_worker(self.folder)
        self.driver.refresh()
        bench_web.wait_ready(self.driver)
        waiting = self.driver.execute_async_script("""
const done = arguments[0];
navigator.serviceWorker.getRegistration().then(async (registration) => {
  await registration.update();
  for (let i = 0; i < 100 && !registration.waiting; ++i) await new Promise((r) => setTimeout(r, 50));
  done(!!registration.waiting);
});""")
        self.assertTrue(waiting, "the new worker is not waiting")
        both = self.caches()
        self.assertEqual(len(both), 2, "the new version keeps a cache of its own beside the one in use")
        # Taking the new worker reloads the page; a script sent while it reloads is lost,
        # so the old page is marked and the new one awaited before anything is asked.
        self.driver.execute_script(
            "window.varnokOldPage = true;"
            "navigator.serviceWorker.getRegistration().then((r) => r.waiting.postMessage({type: 'skip-waiting'}))")
        WebDriverWait(self.driver, 30, ignored_exceptions=(WebDriverException,)).until(lambda d: d.execute_script(
            "return !window.varnokOldPage && document.body.classList.contains('ready')"))
        deadline = time.time() + 10
        while time.time() < deadline and len(self.caches()) != 1:
            time.sleep(0.1)
        now = self.caches()
        self.assertEqual(len(now), 1)
        self.assertNotEqual(now, old)


if __name__ == "__main__":
    unittest.main()
