"""The hub the site's build draws into the page: in the HTML before any script runs, seen
once the faces are in, taking no input until the module has taken it over, and then the
one set of the hub's controls, each as a page built without it draws it: its place, its
text and fit, its state, the focus and the Tab order. A failed module is still told over
the whole window."""

import pathlib
import re
import shutil
import tempfile
import threading
import unittest

from selenium.webdriver.support.ui import WebDriverWait

from browser import PageTest, QuietHandler, Server
from form_checks import mismatches
from site_folder import ROOT

# Each control of the window as the page shows it: every attribute of its element and of
# what is in it, the state a script sees, and where it is drawn.
DRAWN = """
const game = document.getElementById('game').getBoundingClientRect();
const rect = (e) => { const r = e.getBoundingClientRect();
  return [r.left - game.left, r.top - game.top, r.width, r.height].map((v) => Math.round(v * 100) / 100); };
// A text box's text is its value, as compared below; drawn in the HTML it is its attribute too.
const attributes = (e) => Object.fromEntries([...e.attributes].filter((a) => a.name !== 'value')
  .map((a) => [a.name, a.value]));
const out = {};
for (const box of document.querySelectorAll('#game [data-name]')) {
  const caption = box.querySelector('.caption');
  const input = box.matches('input, textarea') ? box : box.querySelector('input');
  out[box.dataset.name] = {
    rect: rect(box), caption: caption && rect(caption), text: box.innerText,
    attributes: attributes(box), inner: [...box.querySelectorAll('*')].map(attributes),
    value: input?.value ?? null, checked: input?.checked ?? null, inert: !!box.closest('[inert]'),
  };
}
return out;"""

# Each face's file and the face it holds, and the state of each face as the page has it.
FACE_FILES = {'VarnokSans-Regular.woff2': ('Varnok Sans', '400'), 'VarnokSans-Bold.woff2': ('Varnok Sans', '700'),
              'ComicRelief-400.woff2': ('Comic Relief', '400'), 'ComicRelief-700.woff2': ('Comic Relief', '700')}
FACE_STATES = ("Object.fromEntries([...document.fonts].map((f) => [`${f.family.replace(/\"/g, '')}|"
               "${{normal: '400', bold: '700'}[f.weight] ?? f.weight}`, f.status]))")

# The Tab stops in order from the page's start, and where the focus is.
TAB_STOPS = """
return {focused: document.activeElement.closest('[data-name]')?.dataset.name ?? null,
        stops: [...document.querySelectorAll('#game [data-name]')]
          .flatMap((box) => box.matches('input, textarea, button') ? [box] : [...box.querySelectorAll('input')])
          .filter((e) => e.tabIndex >= 0 && e.checkVisibility() && !e.disabled)
          .map((e) => e.closest('[data-name]').dataset.name)};"""


class HoldingHandler(QuietHandler):
    """Holds each file named in `held` until its event is set, refuses the module's
    WebAssembly while `refused`; the service worker is never served."""

    held = {}
    refused = False

    def do_GET(self):
        name = self.path.split('?')[0].lstrip('/')
        if name == 'sw.js' or (name == 'varnok.wasm' and self.refused):
            self.send_error(503)
            return
        if name in self.held:
            self.held[name].wait(30)
        super().do_GET()

    @classmethod
    def hold(cls, name):
        cls.held[name] = threading.Event()
        return cls.held[name]

    @classmethod
    def release_all(cls):
        for event in cls.held.values():
            event.set()
        cls.held.clear()
        cls.refused = False


class PredrawnHub(PageTest):
    on_game = True
    handler_class = HoldingHandler
    page_load_strategy = 'none'

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # The same site with the page's HTML as its source holds it: no hub drawn in it.
        cls.plain_folder = pathlib.Path(tempfile.mkdtemp(prefix='varnok-plain-')) / 'site'
        shutil.copytree(cls.folder, cls.plain_folder)
        shutil.copy(ROOT / 'src' / 'web' / 'site' / 'index.html', cls.plain_folder / 'index.html')
        cls.plain = Server(cls.plain_folder, handler_class=HoldingHandler)
        cls.driver.execute_cdp_cmd('Network.enable', {})
        cls.driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})

    @classmethod
    def tearDownClass(cls):
        cls.plain.stop()
        shutil.rmtree(cls.plain_folder.parent, ignore_errors=True)
        super().tearDownClass()

    def setUp(self):
        HoldingHandler.release_all()

    def tearDown(self):
        HoldingHandler.release_all()
        self.cdp('Emulation.setScriptExecutionDisabled', {'value': False})

    def visit(self, url):
        self.driver.get('about:blank')
        self.driver.get(url)

    def wait(self, script):
        WebDriverWait(self.driver, 20).until(lambda d: d.execute_script(script))

    def wait_shown(self):
        self.wait("return document.documentElement.classList.contains('faces')"
                  " && document.readyState !== 'loading'")

    def visit_ready(self, url):
        self.visit(url)
        self.wait_ready()
        self.wait("return !!document.querySelector('#game [data-name]')")

    def hub_seen(self):
        return self.driver.execute_script(
            "return document.querySelector('#game .view').checkVisibility({visibilityProperty: true})")

    def controls_drawn(self):
        return self.driver.execute_script("return document.querySelectorAll('#game [data-name]').length")

    def busy(self):
        return self.driver.execute_script("return document.getElementById('game').getAttribute('aria-busy')")

    def mouse(self, x, y):
        for kind in ('mousePressed', 'mouseReleased'):
            self.cdp('Input.dispatchMouseEvent', {'type': kind, 'x': x, 'y': y, 'button': 'left', 'clickCount': 1})

    def centre(self, name):
        return self.driver.execute_script(
            "const r = document.querySelector(`#game [data-name='${arguments[0]}']`).getBoundingClientRect();"
            "return [r.left + r.width / 2, r.top + r.height / 2];", name)

    def test_the_served_page_holds_the_hub_before_any_script_runs(self):
        self.visit_ready(self.server.url)
        form = self.form()
        self.cdp('Emulation.setScriptExecutionDisabled', {'value': True})
        self.visit(self.server.url)
        self.wait("return document.readyState === 'complete'")
        drawn = self.driver.execute_script(DRAWN)
        self.assertEqual(sorted(drawn), sorted(c['name'] for c in form['controls']))
        self.assertTrue(all(d['inert'] for d in drawn.values()))
        captions = self.driver.execute_script(
            "return Object.fromEntries([...document.querySelectorAll('#game [data-name]')].map("
            "(b) => [b.dataset.name, b.querySelector('.caption')?.textContent ?? null]))")
        for control in form['controls']:
            if control['kind'] not in ('textbox', 'shape'):
                self.assertEqual(captions[control['name']], control['text'], control['name'])
        # Without its script no face is known to be in: the hub stays unseen, the frame says why.
        self.assertFalse(self.hub_seen())
        self.assertEqual(self.driver.find_element('id', 'loading').text,
                         'Для игры нужен JavaScript: разрешите его этому сайту в настройках браузера.')

    def test_taken_over_the_hub_is_as_a_page_without_it_draws_it(self):
        self.visit_ready(self.plain.url)
        plain = self.driver.execute_script(DRAWN), self.driver.execute_script(TAB_STOPS)
        self.visit_ready(self.server.url)
        taken = self.driver.execute_script(DRAWN), self.driver.execute_script(TAB_STOPS)
        self.assertEqual(taken, plain)
        # One set of the hub's controls, drawn as the form holds it, and no view beside it.
        self.assertEqual(self.driver.execute_script("return document.querySelectorAll('#game .view').length"), 1)
        self.assertEqual(self.controls_drawn(), len(self.form()['controls']))
        self.assertEqual(mismatches(self.driver, self.form()), [])
        self.assertIsNone(self.busy())

    def test_a_drawn_hub_that_is_not_the_games_is_put_right(self):
        page = (self.folder / 'index.html').read_text(encoding='utf-8')
        label = page[page.index('<div class="control label" data-name="Label11"'):]
        label = label[:label.index('</div>') + len('</div>')]
        cases = {
            # Another version's page: a caption says something else.
            'a caption': page.replace('<span class="caption">Выход</span>', '<span class="caption">Старое</span>'),
            'a control too few': page.replace(label, ''),
            'another screen': page.replace('data-screen="menu"', 'data-screen="Bar"'),
        }
        self.addCleanup(shutil.copy, ROOT / 'src' / 'web' / 'site' / 'index.html', self.plain_folder / 'index.html')
        for case, changed in cases.items():
            with self.subTest(case):
                self.assertNotEqual(changed, page)
                (self.plain_folder / 'index.html').write_text(changed, encoding='utf-8')
                self.visit_ready(self.plain.url)
                self.assertEqual(mismatches(self.driver, self.form()), [])
                self.assertEqual(self.driver.execute_script("return document.querySelectorAll('#game .view').length"),
                                 1)
                self.assertEqual(self.controls_drawn(), len(self.form()['controls']))
                self.assertEqual(self.shown_text('Command3'), 'Выход')

    def test_before_the_module_answers_the_hub_is_seen_busy_and_takes_no_input(self):
        module = HoldingHandler.hold('varnok.wasm')
        self.visit(self.server.url)
        self.wait_shown()
        before = self.driver.execute_script(DRAWN)
        self.assertTrue(self.hub_seen())
        self.assertEqual(self.busy(), 'true')
        self.assertEqual(self.driver.find_element('id', 'loading-text').text, 'Загрузка…')
        # A click on "Бар", and a click into the name box with typing: nothing takes them.
        self.mouse(*self.centre('Command4'))
        self.mouse(*self.centre('plname'))
        self.cdp('Input.insertText', {'text': 'Ёж'})
        self.assertIsNone(self.driver.execute_script(
            "return document.activeElement.closest('#game') && document.activeElement.outerHTML"))
        self.assertEqual(self.driver.execute_script(DRAWN), before)
        # Each element and each caption's text, marked to be known again after.
        self.driver.execute_script(
            "for (const box of document.querySelectorAll('#game [data-name]')) {"
            "  box.seenBefore = true; const text = box.querySelector('.caption')?.firstChild;"
            "  if (text) text.seenBefore = true; }")
        module.set()
        self.wait_ready()
        self.wait("return !document.querySelector('#game [inert]')")
        # Nothing done before was applied later: the hub as it started, its focus as ever.
        self.assertEqual(self.form()['screen'], 'menu')
        self.assertEqual(self.control('plname')['text'], 'Fighter')
        self.assertEqual(self.driver.execute_script(TAB_STOPS)['focused'], 'plname')
        # The very elements and texts taken over, and nothing moved as the page did.
        self.assertEqual(self.driver.execute_script(
            "return [...document.querySelectorAll('#game [data-name]')].filter((box) => !box.seenBefore"
            "  || (box.querySelector('.caption')?.firstChild && !box.querySelector('.caption').firstChild.seenBefore))"
            "  .map((box) => box.dataset.name)"), [])
        after = self.driver.execute_script(DRAWN)
        self.assertEqual({n: (d['rect'], d['caption'], d['text']) for n, d in after.items()},
                         {n: (d['rect'], d['caption'], d['text']) for n, d in before.items()})
        self.click('Command4')
        self.assertEqual(self.form()['screen'], 'Bar')

    def test_the_hub_is_seen_once_its_faces_are_in_and_drawn_over_once_all_are(self):
        # The faces the served hub's controls are set in, read from its HTML.
        page = (self.folder / 'index.html').read_text(encoding='utf-8')
        hub = set(re.findall(r'font-family: &quot;([^&]+)&quot;; font-size: \d+px; font-weight: (\d+)', page))
        self.assertLess(len(hub), len(FACE_FILES), 'every face is the hub\'s: none is left to wait for later')
        for file, face in FACE_FILES.items():
            with self.subTest(file):
                HoldingHandler.release_all()
                held = HoldingHandler.hold(f'fonts/{file}')
                self.visit(self.server.url)
                if face not in hub:
                    # Seen without it; the page takes it over only once it is in too.
                    self.wait_shown()
                    self.assertTrue(self.hub_seen())
                    self.assertEqual(self.busy(), 'true')
                    self.assertFalse(self.driver.execute_script("return document.body.classList.contains('ready')"))
                    held.set()
                    self.wait_ready()
                    self.assertEqual(self.face_states()[face], 'loaded')
                    continue
                # Every other face in, and the hub still unseen. Before the stylesheet is in
                # the page has no faces at all, which is no face in.
                self.wait(f"const faces = Object.entries({FACE_STATES});"
                          f" return faces.length === {len(FACE_FILES)}"
                          f" && faces.every(([f, s]) => f === '{'|'.join(face)}' || s === 'loaded')")
                self.assertFalse(self.hub_seen())
                self.assertEqual(self.driver.find_element('id', 'loading-text').text, 'Загрузка…')
                self.driver.execute_script(
                    "new MutationObserver((_, o) => {"
                    "  if (!document.documentElement.classList.contains('faces')) return;"
                    f"  window.facesWhenSeen = {FACE_STATES}; o.disconnect(); }})"
                    ".observe(document.documentElement, {attributes: true});")
                held.set()
                self.wait_shown()
                self.assertTrue(self.hub_seen())
                seen = self.driver.execute_script('return window.facesWhenSeen')
                self.assertEqual({f: seen['|'.join(f)] for f in hub}, {f: 'loaded' for f in hub})
                self.wait_ready()

    def face_states(self):
        states = self.driver.execute_script(f'return {FACE_STATES}')
        return {tuple(key.split('|')): state for key, state in states.items()}

    def test_on_a_phone_the_hub_is_seen_only_at_its_scale(self):
        self.cdp('Emulation.setDeviceMetricsOverride', {'width': 390, 'height': 844, 'deviceScaleFactor': 3,
                                                        'mobile': True})
        self.cdp('Emulation.setTouchEmulationEnabled', {'enabled': True})
        self.addCleanup(self.cdp, 'Emulation.setTouchEmulationEnabled', {'enabled': False})
        self.addCleanup(self.cdp, 'Emulation.clearDeviceMetricsOverride')
        script = HoldingHandler.hold('main.js')
        module = HoldingHandler.hold('varnok.wasm')
        self.visit(self.server.url)
        self.wait_shown()
        # The faces are in, the page's script that scales the window is not: unseen.
        self.assertFalse(self.hub_seen())
        self.assertEqual(self.driver.find_element('id', 'loading-text').text, 'Загрузка…')
        script.set()
        self.wait("return document.documentElement.classList.contains('fitted')")
        self.assertTrue(self.hub_seen())
        self.assertNotEqual(self.driver.execute_script("return document.getElementById('game').style.zoom"), '')
        module.set()
        self.wait_ready()

    def test_a_module_that_does_not_arrive_is_told_over_the_whole_window(self):
        HoldingHandler.refused = True
        self.visit(self.server.url)
        self.wait("return document.body.classList.contains('failed')")
        loading = self.driver.find_element('id', 'loading')
        self.assertEqual(loading.text, 'Не удалось загрузить модуль игры (varnok.wasm). '
                                       'Проверьте подключение к сети и нажмите «Повторить».\nПовторить')
        covered = self.driver.execute_script(
            "const [l, g] = ['loading', 'game'].map((id) => document.getElementById(id).getBoundingClientRect());"
            "return [l.left, l.top, l.width, l.height].join() === [g.left, g.top, g.width, g.height].join()")
        self.assertTrue(covered)
        self.assertEqual(self.driver.execute_script("return document.activeElement.id"), 'retry')


if __name__ == '__main__':
    unittest.main()
