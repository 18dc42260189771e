#!/usr/bin/python3
"""Measures the browser edition in headless Chromium as a player meets it and writes the
figures into docs/performance.md under their own heading.

- a first visit: every file the server sends while the page starts and its service
  worker keeps the site, each compressed as gzip -9 would (WOFF2 and PNG as they are);
- the hub's first frame: when the frame that carries the window's own controls is
  painted (element timing on every element of the window that holds text, the loading
  text left out), against a static page of 40 placed controls in the same faces, with
  its own files beside it and served the same way, and against that page kept by a
  service worker of its own as the game is by its; cold (a fresh profile), warm (the
  browser started again on that profile: the worker installed, a second visit) and hot
  (a reload); the two pages take turns, the first of them changing every round; medians
  and the ratios paired within each round;
- a click on "OK" in a fight, put in as the browser's own mouse input, held as a player
  holds it and let go at any moment of the display's frame, until the frame that shows
  the exchange (p50 and p90), split where that frame begins on the page's thread;
  the page's own script time for a click (Chromium's ScriptDuration over the clicks); the
  same clicks on a static page that changes as much in a few lines of script (the
  browser's own floor), in turns with the game;
- memory after a whole fight, back at the hub, after a garbage collection: the script
  heap in use and the WebAssembly memory.
usage: bench_web.py SITE_DIR [--rounds N] [--clicks N] [--no-write] [--also SITE_DIR]
       [--only visit|frames|fight|timings]
(the fight is played on the tests' module, SITE_DIR/../test-site, whose draws are queued)
"""
import argparse
import contextlib
import functools
import gzip
import http.server
import os
import pathlib
import random
import shutil
import socketserver
import statistics
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

ROOT = pathlib.Path(__file__).resolve().parents[2]
DOC = ROOT / "docs" / "performance.md"
HEADING = "## The browser edition"
SENT_AS_THEY_ARE = (".woff2", ".png")
WARM_UP_ROUNDS = 2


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


# Marks, before anything is painted, every element of the window that holds text for
# element timing: the game's controls (not its loading text) and the static page's. The
# same script in both pages, so both are timed alike.
MARK_WINDOW_TEXT = """
new MutationObserver((changes) => {
  for (const change of changes) for (const node of change.addedNodes) {
    const element = node.nodeType === 1 ? node : node.parentElement;
    if (element?.closest('#game .control, #window')) element.setAttribute('elementtiming', 'window');
    for (const inner of element?.querySelectorAll?.('#game .control *, #window *') ?? []) {
      inner.setAttribute('elementtiming', 'window');
    }
  }
}).observe(document, {subtree: true, childList: true});
// When the game's page takes input: it is marked ready in the same task that draws (or
// takes over) the hub's elements, so this runs once they are live.
new MutationObserver((changes, observer) => {
  if (!document.body?.classList.contains('ready')) return;
  window.benchInput = performance.now();
  observer.disconnect();
}).observe(document, {subtree: true, attributes: true, attributeFilter: ['class']});
"""


def chromium(profile=None):
    """Headless Chromium on `profile`, or on a fresh one; returns it and its profile."""
    profile = profile or tempfile.mkdtemp(prefix="varnok-bench-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", f"--user-data-dir={profile}",
                 "--window-size=800,600", "--force-device-scale-factor=1"]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options), profile


class Browser:
    """Headless Chromium on a profile of its own, kept until `forget`, its window's texts
    marked for element timing."""

    def __init__(self, profile=None):
        self.driver, self.profile = chromium(profile)
        self.driver.set_script_timeout(120)
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": MARK_WINDOW_TEXT})

    def quit(self):
        self.driver.quit()

    def forget(self):
        shutil.rmtree(self.profile, ignore_errors=True)


def compressed(path):
    data = pathlib.Path(path).read_bytes()
    return len(data) if str(path).endswith(SENT_AS_THEY_ARE) else len(gzip.compress(data, 9))


def wait_ready(driver):
    WebDriverWait(driver, 30).until(lambda d: d.execute_script(
        "return document.body.classList.contains('ready') || document.body.classList.contains('failed')"))
    if driver.execute_script("return document.body.classList.contains('failed')"):
        raise SystemExit("the game did not start: " + driver.find_element("id", "loading").text)


def wait_worker(driver):
    """Until the game's worker is active, having kept the whole site."""
    driver.execute_async_script(
        "const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true));")


def first_visit(site):
    server = Server(site)
    browser = Browser()
    try:
        browser.driver.get(server.url)
        wait_ready(browser.driver)
        wait_worker(browser.driver)
        time.sleep(1)
        files = list(server.sent)
    finally:
        browser.quit()
        browser.forget()
        server.stop()
    sizes = [compressed(f) for f in files]
    wasm = [compressed(f) for f in files if f.endswith(".wasm")]
    return {"requests": len(files), "gzip": sum(sizes), "wasm_gzip": wasm[0] if wasm else 0}


BOLD_PRELOAD = '<link rel="preload" href="fonts/VarnokSans-Bold.woff2" as="font" type="font/woff2" crossorigin>'
# A module script runs once the page has parsed, as the game's main.js, which registers
# the game's worker as it starts.
REGISTER_WORKER = ("<script type=\"module\">navigator.serviceWorker.register('sw.js')"
                   ".catch((error) => console.warn('service worker:', error));</script>")


def baseline_folder(site, bold=True, kept=False):
    """The static page with its own copies of the faces, its files as old as the site's:
    a plain server's Last-Modified decides how long the browser keeps them fresh. Set in
    the three faces the hub's first frame is drawn in; without `bold`, in two of them
    (Varnok Sans 700 neither preloaded nor used), as it was first measured. With `kept`,
    the page registers a service worker of its own (baseline_sw.js) that keeps it and its
    faces as the game's keeps the game."""
    folder = pathlib.Path(tempfile.mkdtemp(prefix="varnok-baseline-"))
    shutil.copytree(site / "fonts", folder / "fonts")
    if kept:
        shutil.copyfile(pathlib.Path(__file__).parent / "baseline_sw.js", folder / "sw.js")
    controls = []
    for i in range(20):
        left, top = 16 + (i % 4) * 108, 12 + (i // 4) * 72
        comic = ' class="comic"' if i % 5 == 0 else ""
        label = ' class="bold"' if bold and i % 5 == 2 else comic
        controls.append(f'<p{label} style="left:{left}px;top:{top}px;width:100px;height:17px">'
                        f"Надпись {i + 1}: Сила</p>")
        controls.append(f'<button{comic} style="left:{left}px;top:{top + 24}px;width:100px;height:25px">'
                        f"Кнопка {i + 1}</button>")
    template = (pathlib.Path(__file__).parent / "baseline.html").read_text(encoding="utf-8")
    page = folder / "index.html"
    page.write_text(template.replace("@CONTROLS@", "\n".join(controls))
                    .replace("@PRELOAD_BOLD@\n", BOLD_PRELOAD + "\n" if bold else "")
                    .replace("@WORKER@\n", REGISTER_WORKER + "\n" if kept else ""), encoding="utf-8")
    built = (site / "index.html").stat()
    os.utime(page, (built.st_atime, built.st_mtime))
    return folder


# The paint time of the frame that carries every text of the window, once the page has
# shown it (the game: ready; the static page: loaded) and a few frames have passed.
WINDOW_FRAME = """
const [game, done] = arguments;
const shown = () => game ? document.body.classList.contains('ready') : document.readyState === 'complete';
const frames = (n) => new Promise((r) => n ? requestAnimationFrame(() => frames(n - 1).then(r)) : r());
(async () => {
  while (!shown()) await new Promise((r) => setTimeout(r, 5));
  await frames(3);
  // Element timing is read from its observer's buffer, not the timeline; with nothing
  // painted the observer is never called.
  const none = setTimeout(() => done(-1), 1000);
  new PerformanceObserver((list, observer) => {
    observer.disconnect();
    clearTimeout(none);
    const painted = list.getEntries().filter((e) => e.identifier === 'window');
    done([painted.length ? Math.max(...painted.map((e) => e.renderTime || e.loadTime)) : -1,
          window.benchInput ?? null]);
  }).observe({type: 'element', buffered: true});
})();"""


def window_frame(driver, game):
    """The first frame of the window's controls, and when the game took input (None for
    the static page)."""
    if game:
        wait_ready(driver)
    time_ms, input_ms = driver.execute_async_script(WINDOW_FRAME, game)
    if time_ms <= 0:
        raise SystemExit("no frame of the window's controls was timed")
    return time_ms, input_ms


def controlled(driver, visit):
    """Fails the run unless a service worker keeps the page on this visit."""
    if not driver.execute_script("return navigator.serviceWorker.controller !== null"):
        raise SystemExit(f"the {visit} visit of {driver.current_url} was not kept by its service worker")


# Where one visit's time went, from the page's own performance entries: the navigation
# (from the worker's cache or the HTTP cache), each face and stylesheet, when the page
# had parsed and when its faces were in.
TIMINGS = """
const [navigation] = performance.getEntriesByType('navigation');
const files = performance.getEntriesByType('resource').filter((e) => /\\.(woff2|css)$/.test(e.name));
return {page: [navigation.workerStart, navigation.responseStart, navigation.responseEnd],
        delivery: navigation.deliveryType, parsed: navigation.domInteractive,
        files: Object.fromEntries(files.map((e) => [e.name.split('/').pop(), [e.fetchStart, e.responseEnd]]))};
"""


def visits(url, game, kept=False, timings=False):
    """Cold, warm and hot first frames of one page, on a profile of their own; a game's
    also when it took input, as "input cold" and so on. A page its worker keeps (`kept`:
    the game's, or a static page's) is left once that worker is active, and must then be
    kept on the warm and hot visits. With `timings`, also where the warm and hot visits'
    time went, as "timings warm" and "timings hot"."""
    kept = kept or game
    browser = Browser()
    taken = {}
    try:
        browser.driver.get(url)
        taken["cold"], taken["input cold"] = window_frame(browser.driver, game)
        if kept:
            wait_worker(browser.driver)
        time.sleep(0.3)  # the disk cache written before the browser ends
        browser.quit()
        browser = Browser(browser.profile)
        browser.driver.get(url)
        taken["warm"], taken["input warm"] = window_frame(browser.driver, game)
        if kept:
            controlled(browser.driver, "warm")
        if timings:
            taken["timings warm"] = browser.driver.execute_script(TIMINGS)
        browser.driver.refresh()
        taken["hot"], taken["input hot"] = window_frame(browser.driver, game)
        if kept:
            controlled(browser.driver, "hot")
        if timings:
            taken["timings hot"] = browser.driver.execute_script(TIMINGS)
    finally:
        browser.quit()
        browser.forget()
    return {visit: at for visit, at in taken.items() if at is not None}


VISITS = ("cold", "warm", "hot")
INPUTS = tuple(f"input {visit}" for visit in VISITS)


# The static pages: in the hub's three faces (what the game is held to), in two of them
# (the page as first measured, kept as a row of its own), and in three kept by a service
# worker as the game is (what being such a page costs, whatever the page).
STATIC_PAGES = ("baseline", "two faces", "kept")


@contextlib.contextmanager
def served_pages(site, statics, also=None):
    """The game's site, the static pages named (made from it), and `also`, each served on
    a port of its own; yields their servers by page, in that order, and ends them all."""
    made = {"baseline": lambda: baseline_folder(site), "two faces": lambda: baseline_folder(site, bold=False),
            "kept": lambda: baseline_folder(site, kept=True)}
    folders = {name: made[name]() for name in statics}
    servers = {}
    try:
        for page, folder in {"game": site, **folders, **({"also": also} if also else {})}.items():
            servers[page] = Server(folder)
        yield servers
    finally:
        for server in servers.values():
            server.stop()
        for folder in folders.values():
            shutil.rmtree(folder, ignore_errors=True)


def first_frames(site, rounds, also=None):
    """The game's site, the static pages and `also` (another build of the site) take
    turns, each round starting one further along the list. Each game's ratios are taken
    against each static page, and the kept static page's against the plain one: what
    its worker alone costs."""
    with served_pages(site, STATIC_PAGES, also) as servers:
        pages = list(servers)
        times = {page: {visit: [] for visit in VISITS} for page in pages}
        games = [page for page in pages if page not in STATIC_PAGES]
        pairs = [(page, static) for page in games for static in STATIC_PAGES] + [("kept", "baseline")]
        ratios = {pair: {visit: [] for visit in VISITS} for pair in pairs}
        for round in range(rounds + WARM_UP_ROUNDS):
            turn = round % len(pages)
            order = pages[turn:] + pages[:turn]
            taken = {page: visits(servers[page].url, page in games, page == "kept") for page in order}
            if round < WARM_UP_ROUNDS:
                continue
            for visit in VISITS + INPUTS:
                for page in pages:
                    if visit in taken[page]:
                        times[page].setdefault(visit, []).append(taken[page][visit])
            for visit in VISITS:
                for page, static in ratios:
                    ratios[page, static][visit].append(taken[page][visit] / taken[static][visit])
    return {"times": {page: {visit: statistics.median(v) for visit, v in by.items()} for page, by in times.items()},
            "ratios": {pair: {visit: quartiles(v) for visit, v in by.items()} for pair, by in ratios.items()}}


def warm_timings(site, rounds, also=None):
    """Where the warm and hot visits' time goes in the game, the static page and the
    static page kept by a worker (and `also`), in turns as the first frames are taken:
    printed, one line a visit."""
    with served_pages(site, ("baseline", "kept"), also) as servers:
        pages = list(servers)
        for round in range(rounds):
            turn = round % len(pages)
            for page in pages[turn:] + pages[:turn]:
                taken = visits(servers[page].url, page not in STATIC_PAGES, page == "kept", timings=True)
                for visit in ("warm", "hot"):
                    timed = taken[f"timings {visit}"]
                    worker, first, last = timed["page"]
                    files = " ".join(f"{name} {start:.0f}-{end:.0f}"
                                     for name, (start, end) in sorted(timed["files"].items()))
                    print(f"{page:8} {visit} frame {taken[visit]:5.1f} ms; page: worker {worker:.0f}, "
                          f"first byte {first:.0f}, last {last:.0f} ({timed['delivery'] or 'network'}), "
                          f"parsed {timed['parsed']:.0f}; {files}")


def quartiles(values):
    q = statistics.quantiles(values, n=4)
    return statistics.median(values), q[0], q[2]


# Watches the clicks on OK: from the click (the event's own time stamp) until the frame
# that shows the exchange has been painted (a task posted from that frame's animation
# callback runs once it is), whether that is the first frame begun after the click, and
# the page's work from its handler to the window changed.
WATCH_CLICKS = """
const [ok] = arguments;
const game = document.getElementById('game');
window.benchClicks = [];
let pending = null;
addEventListener('click', (event) => {
  if (!event.target.closest(`[data-name="${ok}"]`)) return;
  const click = (pending = {start: event.timeStamp, handled: performance.now()});
  requestAnimationFrame((at) => (click.nextFrame = at));
}, true);
new MutationObserver(() => {
  if (!pending) return;
  const click = pending;
  pending = null;
  click.changed = performance.now();
  requestAnimationFrame((at) => {
    // The frame begun on the page's thread (the time a frame's callbacks are given is the
    // display's last tick, which may lie before the click when the display was idle).
    const begun = performance.now();
    const channel = new MessageChannel();
    channel.port1.onmessage = () => window.benchClicks.push({frame: performance.now() - click.start,
                                                             waited: begun - click.start,
                                                             work: click.changed - click.handled,
                                                             next: at === click.nextFrame});
    channel.port2.postMessage(0);
  });
}).observe(game, {subtree: true, childList: true, characterData: true, attributes: true});
"""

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


def mouse_click(driver, x, y, hold=0.0):
    for kind in ("mousePressed", "mouseReleased"):
        driver.execute_cdp_cmd("Input.dispatchMouseEvent",
                               {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})
        time.sleep(hold if kind == "mousePressed" else 0)


# Chromium's own counts of where its main thread's time went, in seconds.
DURATIONS = ("ScriptDuration", "RecalcStyleDuration", "LayoutDuration", "TaskDuration")


def durations(driver):
    metrics = driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
    return {m["name"]: m["value"] for m in metrics if m["name"] in DURATIONS}


def floor_folder(site):
    folder = pathlib.Path(tempfile.mkdtemp(prefix="varnok-floor-"))
    shutil.copytree(site / "fonts", folder / "fonts")
    shutil.copy(pathlib.Path(__file__).parent / "click_floor.html", folder / "index.html")
    return folder


# The button is held as a player holds it, and let go at any moment of the display's
# frame, as a player's is; the same moments on every run. Pressed and let go at once,
# the release would come a set time after the frame the press asked for, and its wait
# for the next one would be short by as much.
FRAME_INTERVAL = 1 / 60
HELD = 0.08


def click_on(driver, name, clicks, phases):
    """`clicks` clicks on the control named `name`, timed; and the main thread's time in
    each of DURATIONS over them."""
    driver.execute_script(WATCH_CLICKS, name)
    box = driver.execute_script(
        "const r = document.querySelector(`#game [data-name='${arguments[0]}']`).getBoundingClientRect();"
        "return [r.left + r.width / 2, r.top + r.height / 2];", name)
    driver.execute_cdp_cmd("Performance.enable", {})
    before = durations(driver)
    for _ in range(clicks):
        mouse_click(driver, *box, hold=HELD + phases.random() * FRAME_INTERVAL)
        time.sleep(0.04)
    spent = {name: value - before[name] for name, value in durations(driver).items()}
    timed = driver.execute_script("return window.benchClicks")
    if len(timed) != clicks:
        raise SystemExit(f"{clicks} clicks on OK, {len(timed)} exchanges shown")
    return timed, spent


def game_clicks(url, clicks, phases, memory):
    """Clicks on OK in a fight; with `memory`, then the fight played out and the memory
    taken back at the hub."""
    browser = Browser()
    driver = browser.driver
    try:
        driver.get(url)
        wait_ready(driver)
        driver.execute_script("localStorage.clear()")
        driver.get(url)
        wait_ready(driver)
        into_fight(driver)
        ok = driver.execute_script(
            "return window.varnokTest.form().controls.find((c) => c.text === 'OK' && c.kind === 'button').name")
        # Neither side lands a strike: every exchange draws the zones that miss, and told
        # in words that differ from the exchange before, so that each one changes the page.
        draws = " ".join(f"0 0 {r} {r}" for r in [0, 0.5] * (clicks // 2 + 1))
        driver.execute_script("window.varnokTest.queueDraws(arguments[0])", draws)
        timed, spent = click_on(driver, ok, clicks, phases)
        if not memory:
            return timed, spent, None
        # Then the fight played out on the clock's draws, and back to the hub.
        screen = driver.execute_async_script(PLAY_OUT)
        if screen != "menu":
            raise SystemExit(f"the fight did not end at the hub but at {screen}")
        driver.execute_cdp_cmd("HeapProfiler.enable", {})
        driver.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
        metrics = driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
        heap = next(m["value"] for m in metrics if m["name"] == "JSHeapUsedSize")
        wasm = driver.execute_script("return window.varnokTest.module.HEAP8.buffer.byteLength")
        return timed, spent, {"heap": heap, "wasm_memory": wasm}
    finally:
        browser.quit()
        browser.forget()


def floor_clicks(url, clicks, phases):
    browser = Browser()
    try:
        browser.driver.get(url)
        return (*click_on(browser.driver, "OK", clicks, phases), None)
    finally:
        browser.quit()
        browser.forget()


def click_figures(timed, spent):
    def p50_p90(values):
        return statistics.median(values), statistics.quantiles(values, n=10)[8]

    return {"clicks": len(timed), "frame": p50_p90([t["frame"] for t in timed]),
            "waited": p50_p90([t["waited"] for t in timed]),
            "drawn": p50_p90([t["frame"] - t["waited"] for t in timed]),
            "work_median": statistics.median(t["work"] for t in timed),
            "next_frame": sum(t["next"] for t in timed),
            **{f"{name}_per_click": spent[name] * 1000 / len(timed) for name in DURATIONS}}


# How many clicks one browser plays before the next page takes its turn.
CLICKS_A_TURN = 50


def fight(site, clicks, also=None):
    """The game's clicks, the floor page's and `also`'s (another build's test site) in
    turns, a fresh browser each, the first of them changing every round; the memory
    after the game's last."""
    rounds = max(1, clicks // CLICKS_A_TURN)
    floor = floor_folder(site)
    folders = {"game": site, "floor": floor, **({"also": also} if also else {})}
    servers = {page: Server(folder) for page, folder in folders.items()}
    pages = list(servers)
    timed = {page: [] for page in pages}
    spent = {page: dict.fromkeys(DURATIONS, 0.0) for page in pages}
    phases = {page: random.Random(1) for page in pages}
    memory = None
    try:
        for round in range(rounds):
            turn = round % len(pages)
            for page in pages[turn:] + pages[:turn]:
                url, share = servers[page].url, clicks // rounds
                if page == "floor":
                    got, times, _ = floor_clicks(url, share, phases[page])
                else:
                    last = page == "game" and round == rounds - 1
                    got, times, taken = game_clicks(url, share, phases[page], last)
                    memory = taken or memory
                timed[page] += got
                for name, value in times.items():
                    spent[page][name] += value
    finally:
        for server in servers.values():
            server.stop()
        shutil.rmtree(floor, ignore_errors=True)
    return {**{page: click_figures(timed[page], spent[page]) for page in pages}, **memory}


def ms(p50_p90):
    return "{:.1f} ms / {:.1f} ms".format(*p50_p90)


def kb(n):
    return f"{n / 1000:.1f} kB"


def report(visit, frames, played, rounds):
    times, ratios = frames["times"], frames["ratios"]
    game, floor = played["game"], played["floor"]
    total = played["heap"] + played["wasm_memory"]
    rows = []
    for name, said in (("cold", "cold (a fresh profile)"), ("warm", "warm (the worker installed, a second visit)"),
                       ("hot", "hot (a reload)")):
        target = "at most 1.2 x" if name != "hot" else ""
        for static, page_said, row_target in (("baseline", "static page", target),
                                              ("two faces", "static page in two faces", ""),
                                              ("kept", "static page kept by a worker", "")):
            median, low, high = ratios["game", static][name]
            rows.append(f"| The hub's first frame, {said}: game / {page_said} | {times['game'][name]:.1f} ms / "
                        f"{times[static][name]:.1f} ms: {median:.2f} x ({low:.2f} to {high:.2f}) | {row_target} |")
    worker = " / ".join("{:.2f} x ({:.2f} to {:.2f})".format(*ratios["kept", "baseline"][name]) for name in VISITS)
    rows.append(f"| What a worker costs a page it keeps: static page kept by a worker / static page, cold / warm / hot "
                f"| {worker} | |")
    rows.append("| The hub takes input (the module in, the page's view live), cold / warm / hot | "
                + " / ".join(f"{times['game'][f'input {name}']:.1f} ms" for name in VISITS) + " | |")
    rows = "\n".join(rows)
    load = os.getloadavg()[0]
    return f"""{HEADING}

Measured by `./scripts/bench-web` (`bench/web/bench_web.py`) on the `web` preset's
site in headless Chromium ({time.strftime('%Y-%m-%d')}, load average {load:.1f} at the end); the figures
below are written by it.

| What | Figure | Target |
| --- | --- | --- |
| A first visit, every file sent ({visit['requests']} requests), gzip -9 of each \
| {kb(visit['gzip'])} ({visit['gzip'] / 1024:.1f} KiB) | at most 300 KB |
| `varnok.wasm` alone, gzip -9 | {kb(visit['wasm_gzip'])} | |
{rows}
| A click on "OK" in a fight until the frame that shows the exchange, p50 / p90 of {game['clicks']} \
| {ms(game['frame'])} (the static page's: {ms(floor['frame'])}) | under 16 ms at p90 |
| The same, from the click until that frame begins on the page's thread \
| {ms(game['waited'])} (the static page's: {ms(floor['waited'])}) | |
| The same, from the frame's begin until it is painted | {ms(game['drawn'])} \
(the static page's: {ms(floor['drawn'])}) | |
| Clicks whose exchange is in the first frame begun after the click \
| {game['next_frame']} of {game['clicks']} | |
| The page's script time for a click (Chromium's ScriptDuration), mean | \
{game['ScriptDuration_per_click']:.2f} ms | |
| The browser's style and layout for a click (RecalcStyleDuration, LayoutDuration), mean \
| {game['RecalcStyleDuration_per_click']:.2f} ms and {game['LayoutDuration_per_click']:.2f} ms (the static \
page's: {floor['RecalcStyleDuration_per_click']:.2f} ms and {floor['LayoutDuration_per_click']:.2f} ms) | |
| The page's work for a click, from its handler to the window changed, median \
| {game['work_median']:.2f} ms | under 1 ms |
| After a whole fight, back at the hub: script heap in use | {kb(played['heap'])} | |
| The same: WebAssembly memory | {kb(played['wasm_memory'])} | |
| Both | {total / 1e6:.2f} MB | at most 10 MB |

The hub is drawn into the page by the site's build and seen before it takes input: the
row below the first frames says when it does, in the same visits (when the page marks
itself ready, in the task that makes its view live).

First frames: medians of {rounds} rounds after {WARM_UP_ROUNDS} unmeasured; a ratio is taken within each
round, then its median, with the middle half in brackets.

What is measured. The first frame is the paint time (element timing's `renderTime`) of
the last text of the window's controls to be painted, read the same way in both pages:
a script the browser runs before each page's own marks every element of the window
that holds text (the game's controls, not its "Загрузка…"; every placed control of the
static page). The static page is 20 labels and 20 buttons placed in the game's window
in the three faces the hub's first frame is drawn in (Varnok Sans 400 and 700, Comic
Relief 400; four of its labels bold), its faces preloaded, its own copies of them
beside it, served by the same server as the game. The same page in two of those faces
(no bold face preloaded or used), as the static page was until 2026-12-26, is timed in
the same rounds and given in rows of its own, and so is the same three-face page kept by
a service worker of its own (`bench/web/baseline_sw.js`), which does for it what the
game's does for the game: registered once the page has parsed, as the game's script
registers its worker, it keeps the page and its three faces in one cache on install,
answers from that cache through the same route without starting, and otherwise through
the same cache-first handler. Cold is a fresh profile (nothing cached, no worker); warm
is the browser ended and started again on that profile (the game's worker installed,
the static page's files in the HTTP cache, the kept page's in its worker's cache), a
second visit; hot is a reload in that browser. The run fails should the game or the
kept page not be kept by its worker on the warm or hot visit.

A click on "OK" goes in as mouse input through the DevTools protocol, with
draws queued so that neither side lands a strike, the button held 80 ms and a random
part of a frame, as a player holds it, so that it is let go at any moment of the
display's frame; it is timed from the click event's time stamp until a task posted from
the animation frame that holds the changed window runs, which is once the page's side
of that frame is done (painted and handed to the compositor, which rasters and shows it
after). So it holds any wait for the display's next frame, told apart where the frame
begins on the page's thread (the time its callbacks are given is the display's last
tick, which lies before the click when the display was idle: Chromium then begins a
frame at once rather than at the next tick). Pressed and let go at once, as this
benchmark did before, the release came while the frame the press asked for was under
way and waited for the next tick, up to 16.7 ms. The static page beside it is the least a page can
do for an exchange (`bench/web/click_floor.html`: two labels and two read-only logs
changed by a few lines of script), its clicks timed the same way in a browser of its
own, in turns with the game's: what the browser itself takes. The page's script time is Chromium's `ScriptDuration`
(its scripts and the module) over all the clicks, divided by them; the work from the
handler to the window changed also holds the style and layout the page forces as it
fits its texts. Bytes are what the server sent on a first visit while the page started
and its worker kept the site, each file as gzip -9 makes it (the server sends them
plain; a host that compresses at a lower level sends a little more). Memory is the
script heap in use after a garbage collection (`Performance.getMetrics`) and the
module's whole WebAssembly memory, 5 MB of it the stack that lets an imported file of
up to the size limit cross into the module.

What could flatter the figures, and what the method does about it. Caches: the cold
visit has a profile of its own, so no HTTP cache, code cache or worker carries over;
the operating system's file cache is warm for both pages alike. The same machine: the
server is on 127.0.0.1, so no network time is in any figure, which favours the page
with more requests and bytes (the game); a slow network is the loading test's, not
this. Idle cores, or a load that comes and goes (other builds run on this machine):
the pages take turns within each round, the first of them changing every round, and
the ratios are paired within a round, so a drift of the machine touches both sides of
a ratio alike; the load average is given above. Headless Chromium paints without a GPU,
at 800 x 600 and a device pixel ratio of 1: a phone draws more slowly than this.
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
    parser.add_argument("--rounds", type=int, default=20)
    parser.add_argument("--clicks", type=int, default=200)
    parser.add_argument("--no-write", action="store_true")
    parser.add_argument("--only", choices=("visit", "frames", "fight", "timings"),
                        help="timings: where each page's warm and hot visits go, --rounds of each, printed")
    parser.add_argument("--also", type=pathlib.Path,
                        help="another build of the site, timed in the same rounds (--only frames or fight)")
    args = parser.parse_args(argv[1:])
    if args.only == "frames":
        print("load average at the start", os.getloadavg())
        print(first_frames(args.site, args.rounds, args.also))
        print("load average at the end", os.getloadavg())
        return 0
    if args.only == "timings":
        print("load average at the start", os.getloadavg())
        warm_timings(args.site, args.rounds, args.also)
        print("load average at the end", os.getloadavg())
        return 0
    if args.only == "fight":
        also = args.also.parent / "test-site" if args.also else None
        played = fight(args.site.parent / "test-site", args.clicks, also=also)
        for page, figures in played.items():
            print(page, figures)
        return 0
    visit = first_visit(args.site)
    if args.only == "visit":
        print(visit)
        return 0
    frames = first_frames(args.site, args.rounds, args.also)
    played = fight(args.site.parent / "test-site", args.clicks)
    section = report(visit, frames, played, args.rounds)
    print(section)
    if args.also:
        print({page: frames["times"][page] for page in ("game", "also")}, frames["ratios"])
    if not args.no_write:
        write(section)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
