#!/usr/bin/python3
"""Measures the browser edition in headless Chromium and writes the figures into
docs/performance.md under their own heading.

- a first visit: every file the server sends while the page starts and its service
  worker keeps the site, compressed as a server sends it (Brotli and gzip; WOFF2 and
  PNG are sent as they are), in all and the .wasm alone;
- the hub's first frame (first contentful paint) against a static page of 40 placed
  labels and buttons in the same faces, each on its own origin, caches warm; medians;
- a click on "OK" in a fight until the page holds the exchange (the game's DOM
  changed), timed in the page; median;
- memory after a whole fight, back at the hub, after a garbage collection: the
  script heap in use and the WebAssembly memory.
usage: bench_web.py SITE_DIR [--runs N] [--no-write]
(the fight is played on the tests' module, SITE_DIR/../test-site, whose draws are queued)
"""
import argparse
import functools
import gzip
import http.server
import os
import pathlib
import shutil
import socketserver
import statistics
import sys
import tempfile
import threading
import time

import brotli
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

ROOT = pathlib.Path(__file__).resolve().parents[2]
DOC = ROOT / "docs" / "performance.md"
HEADING = "## The browser edition"
SENT_AS_THEY_ARE = (".woff2", ".png")


class RecordingHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".js": "text/javascript", ".wasm": "application/wasm", ".woff2": "font/woff2",
                      ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml"}

    def __init__(self, *args, sent, **kwargs):
        self.sent = sent
        super().__init__(*args, **kwargs)

    def send_head(self):
        answer = super().send_head()
        if answer is not None:
            path = pathlib.Path(self.translate_path(self.path))
            self.sent.append(str(path / "index.html" if path.is_dir() else path))
        return answer

    def log_message(self, *args):
        pass


class Server:
    def __init__(self, folder):
        self.sent = []
        handler = functools.partial(RecordingHandler, directory=str(folder), sent=self.sent)
        self.httpd = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
        self.httpd.daemon_threads = True
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def chromium():
    profile = tempfile.mkdtemp(prefix="varnok-bench-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", f"--user-data-dir={profile}",
                 "--window-size=800,600", "--force-device-scale-factor=1"]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options), profile


def compressed(path):
    data = pathlib.Path(path).read_bytes()
    if str(path).endswith(SENT_AS_THEY_ARE):
        return len(data), len(data)
    return len(brotli.compress(data, quality=11)), len(gzip.compress(data, 9))


def wait_ready(driver):
    WebDriverWait(driver, 30).until(lambda d: d.execute_script(
        "return document.body.classList.contains('ready') || document.body.classList.contains('failed')"))
    if driver.execute_script("return document.body.classList.contains('failed')"):
        raise SystemExit("the game did not start: " + driver.find_element("id", "loading").text)


def first_visit(site):
    server = Server(site)
    driver, profile = chromium()
    try:
        driver.get(server.url)
        wait_ready(driver)
        # The worker has kept the whole site once it is active.
        driver.execute_async_script(
            "const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true));")
        time.sleep(1)
        files = list(server.sent)
    finally:
        driver.quit()
        server.stop()
        shutil.rmtree(profile, ignore_errors=True)
    sizes = [compressed(f) for f in files]
    wasm = [compressed(f) for f in files if f.endswith(".wasm")]
    return {"requests": len(files), "brotli": sum(s[0] for s in sizes), "gzip": sum(s[1] for s in sizes),
            "wasm_brotli": wasm[0][0] if wasm else 0, "wasm_gzip": wasm[0][1] if wasm else 0}


def baseline_folder(site):
    folder = pathlib.Path(tempfile.mkdtemp(prefix="varnok-baseline-"))
    shutil.copytree(site / "fonts", folder / "fonts")
    controls = []
    for i in range(20):
        left, top = 16 + (i % 4) * 108, 12 + (i // 4) * 72
        face = ' class="comic"' if i % 5 == 0 else ""
        controls.append(f'<p{face} style="left:{left}px;top:{top}px;width:100px;height:17px">Надпись {i + 1}: Сила</p>')
        controls.append(f'<button{face} style="left:{left}px;top:{top + 24}px;width:100px;height:25px">'
                        f"Кнопка {i + 1}</button>")
    template = (pathlib.Path(__file__).parent / "baseline.html").read_text(encoding="utf-8")
    (folder / "index.html").write_text(template.replace("@CONTROLS@", "\n".join(controls)), encoding="utf-8")
    return folder


FIRST_PAINT = """
const done = arguments[0];
const seen = () => performance.getEntriesByName('first-contentful-paint')[0];
const wait = () => seen() ? done(seen().startTime) : setTimeout(wait, 10);
wait();"""


def first_frames(site, runs):
    baseline = baseline_folder(site)
    servers = {"game": Server(site), "baseline": Server(baseline)}
    driver, profile = chromium()
    times = {"game": [], "baseline": []}
    try:
        for round in range(runs + 3):  # three rounds to warm the caches and the worker
            for name, server in servers.items():
                driver.get(server.url)
                paint = driver.execute_async_script(FIRST_PAINT)
                if name == "game":
                    wait_ready(driver)
                if round >= 3:
                    times[name].append(paint)
    finally:
        driver.quit()
        for server in servers.values():
            server.stop()
        shutil.rmtree(profile, ignore_errors=True)
        shutil.rmtree(baseline, ignore_errors=True)
    return {name: statistics.median(values) for name, values in times.items()}


# Clicks "OK" until the fight ends or `count` clicks are timed; a click that opens a
# message box (the fight's end) is not timed.
TIMED_CLICKS = """
const [count, done] = arguments;
(async () => {
const page = window.varnokTest;
const game = document.getElementById('game');
const element = (name) => game.querySelector(`[data-name="${name}"]`);
const times = [];
for (let i = 0; i < count; ++i) {
  const ok = element('OK') ?? element('Command1');
  const changed = new Promise((seen) => {
    const watch = new MutationObserver(() => { watch.disconnect(); seen(performance.now()); });
    watch.observe(game, {subtree: true, childList: true, characterData: true, attributes: true});
  });
  const start = performance.now();
  ok.click();
  const shown = await changed;
  while (page.busy && !document.querySelector('dialog[open]')) await new Promise((r) => setTimeout(r, 0));
  if (document.querySelector('dialog[open]')) break;
  times.push(shown - start);
}
done(times);
})().catch((error) => done(String(error)));"""

PLAY_OUT = """
const done = arguments[0];
(async () => {
const page = window.varnokTest;
const element = (name) => document.querySelector(`#game [data-name="${name}"]`);
const settle = async () => {
  while (page.busy && !document.querySelector('dialog[open]')) await new Promise((r) => setTimeout(r, 0));
};
const okButton = () => page.form().controls.find((c) => c.text === 'OK' && c.kind === 'button');
for (let i = 0; i < 2000 && page.form().screen === 'Fight'; ++i) {
  if (document.querySelector('dialog[open]')) {
    document.getElementById('message-ok').click();
  } else {
    const menu = page.form().controls.find((c) => c.text === 'МЕНЮ' && c.visible);
    element(menu ? menu.name : okButton().name).click();
  }
  await new Promise((r) => setTimeout(r, 0));
  await settle();
}
done(page.form().screen);
})().catch((error) => done(String(error)));"""


def into_fight(driver):
    """From the hub through the Bar to a challenge, by the page's own clicks."""
    for name in ("Command4", "Command2"):
        driver.execute_script("document.querySelector(`#game [data-name=\"${arguments[0]}\"]`).click()", name)
        WebDriverWait(driver, 10).until(lambda d: d.execute_script(
            "return !window.varnokTest.busy || !!document.querySelector('dialog[open]')"))
    screen = driver.execute_script("return window.varnokTest.form().screen")
    if screen != "Fight":
        raise SystemExit(f"no fight: the page shows {screen}")


def fight(site, clicks):
    server = Server(site)
    driver, profile = chromium()
    try:
        driver.set_script_timeout(120)
        driver.get(server.url)
        wait_ready(driver)
        driver.execute_script("localStorage.clear()")
        driver.get(server.url)
        wait_ready(driver)
        into_fight(driver)
        ok = driver.execute_script(
            "return window.varnokTest.form().controls.find((c) => c.text === 'OK' && c.kind === 'button').name")
        # Neither side lands a strike: every exchange draws the zones that miss, and told
        # in words that differ from the exchange before, so that each one changes the page.
        draws = " ".join(f"0 0 {r} {r}" for r in [0, 0.5] * (clicks // 2 + 1))
        driver.execute_script("window.varnokTest.queueDraws(arguments[0])",
                              draws)
        times = driver.execute_async_script(TIMED_CLICKS.replace("'OK'", repr(ok)), clicks)
        # Then the fight played out on the clock's draws, and back to the hub.
        screen = driver.execute_async_script(PLAY_OUT)
        if screen != "menu":
            raise SystemExit(f"the fight did not end at the hub but at {screen}")
        driver.execute_cdp_cmd("HeapProfiler.enable", {})
        driver.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
        heap = driver.execute_cdp_cmd("Runtime.getHeapUsage", {})["usedSize"]
        wasm = driver.execute_script("return window.varnokTest.module.HEAP8.buffer.byteLength")
    finally:
        driver.quit()
        server.stop()
        shutil.rmtree(profile, ignore_errors=True)
    return {"clicks": len(times), "median_ms": statistics.median(times), "heap": heap, "wasm_memory": wasm}


def kb(n):
    return f"{n / 1024:.1f} KB"


def report(visit, frames, played, runs):
    ratio = frames["game"] / frames["baseline"]
    total = played["heap"] + played["wasm_memory"]
    return f"""{HEADING}

Measured by `./scripts/bench-web` (`bench/web/bench_web.py`) on the `web` preset's
site in headless Chromium ({time.strftime('%Y-%m-%d')}); the figures below are written by it.

| What | Figure | Target |
| --- | --- | --- |
| A first visit, every file sent ({visit['requests']} requests), Brotli | {kb(visit['brotli'])} | at most 300 KB |
| The same, gzip | {kb(visit['gzip'])} | at most 300 KB |
| `varnok.wasm` alone, Brotli / gzip | {kb(visit['wasm_brotli'])} / {kb(visit['wasm_gzip'])} | at most 150 KB |
| The hub's first frame (first contentful paint), median of {runs} | {frames['game']:.1f} ms | |
| A static page of 40 placed labels and buttons in the same faces, median of {runs} | {frames['baseline']:.1f} ms | |
| The hub against that page | {ratio:.2f} x | at most 1.2 x |
| A click on "OK" in a fight until the page holds the exchange, median of {played['clicks']} \
| {played['median_ms'] * 1000:.0f} µs | under 1 ms |
| After a whole fight, back at the hub: script heap in use | {kb(played['heap'])} | |
| The same: WebAssembly memory | {kb(played['wasm_memory'])} | |
| Both | {total / 1024 / 1024:.2f} MB | at most 10 MB |

A first visit counts what the server sends while the page starts and its service
worker keeps the whole site; WOFF2 and PNG are counted as they are, the rest as
Brotli (quality 11) and gzip (level 9) make it. The first frames are taken with warm
caches (the game's worker serving it), the game and the static page each on an origin
of its own, taking turns, after three rounds unmeasured. A click is timed in the page
from the button's click to the first change of the game's elements, with draws queued
so that neither side lands a strike; the WebAssembly memory holds the 5 MB stack
that lets an imported file of up to the size limit cross into the module.
"""


def write(section):
    text = DOC.read_text(encoding="utf-8")
    if HEADING in text:
        before, rest = text.split(HEADING, 1)
        after = rest[rest.find("\n## "):] if "\n## " in rest else "\n"
        text = before + section + after.lstrip("\n").join(["\n", ""]) if after.strip() else before + section
    else:
        text = text.rstrip("\n") + "\n\n" + section
    DOC.write_text(text, encoding="utf-8")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("site", type=pathlib.Path)
    parser.add_argument("--runs", type=int, default=25)
    parser.add_argument("--no-write", action="store_true")
    args = parser.parse_args(argv[1:])
    visit = first_visit(args.site)
    frames = first_frames(args.site, args.runs)
    played = fight(args.site.parent / "test-site", 200)
    section = report(visit, frames, played, args.runs)
    print(section)
    if not args.no_write:
        write(section)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
