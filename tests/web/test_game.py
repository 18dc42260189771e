"""The whole game in the page, on the site as the web build makes it: the tour of every
screen against its form, fights by clicks and by the keyboard, the locations' own
activities, and the page's names for a screen reader."""

import json
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from form_checks import mismatches
from game_play import GameTest, STRONG, DRAWS, saves_text, tour

# The shown view's elements, each with its attributes, its state and its own text, beside
# those of a view drawn afresh from the whole form in its place (the shown one taken out
# meanwhile, so that the two views' option groups do not meet): the lines that differ. A
# box's value counts as it stands, not the attribute the page's HTML drew it with.
DRAWN_AFRESH = """
const done = arguments[arguments.length - 1];
const describe = (root) => [root, ...root.querySelectorAll('*')].map((e) => JSON.stringify([
  e.tagName, [...e.attributes].filter((a) => a.name !== 'value').map((a) => `${a.name}=${a.value}`).sort(),
  e.value ?? null, e.checked ?? null, e.disabled ?? null, e.readOnly ?? null, e.maxLength ?? null,
  e.tabIndex, e.hidden, [...e.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.data)]));
Promise.all([import(new URL('form_view.js', location.href)), import(new URL('text_fit.js', location.href))])
  .then(([{ FormView }, { TextFits }]) => {
    const game = document.getElementById('game');
    const shown = game.querySelector(':scope > .view');
    const live = describe(shown);
    const none = () => {};
    const afresh = new FormView({ click: none, select: none, type: none, whole: none }, new TextFits());
    shown.replaceWith(afresh.root);
    afresh.show(window.varnokTest.form());
    const whole = describe(afresh.root);
    afresh.root.replaceWith(shown);
    const lines = Math.max(live.length, whole.length);
    const differ = [];
    for (let i = 0; i < lines; i++) if (live[i] !== whole[i]) differ.push([live[i] ?? null, whole[i] ?? null]);
    done(differ);
  }, (error) => done(String(error)));
"""


class Tour(GameTest):
    def test_every_screen_is_drawn_as_its_form_holds_it(self):
        seen = []

        def visit(stop):
            form = self.form()
            seen.append(form['screen'])
            self.assertEqual(mismatches(self.driver, form), [], stop)
            self.assertEqual(self.driver.title, form['caption'], stop)
            elided = self.driver.execute_script(
                "return [...document.querySelectorAll('#game .elided')].map(e => e.dataset.name)")
            self.assertEqual(elided, [], f'{stop}: texts cut')

        tour(self, visit)
        self.assertEqual(sorted(set(seen)), ['Arena', 'Bar', 'Centre', 'Fight', 'Klub', 'menu'])

    def test_every_screen_brought_up_to_date_click_by_click_is_drawn_as_a_whole_draw_draws_it(self):
        def visit(stop):
            self.assertEqual(self.driver.execute_async_script(DRAWN_AFRESH), [], stop)

        tour(self, visit)

    def test_a_new_screen_gets_the_focus_on_its_first_control(self):
        self.click('Command4')
        first = next(name for name in self.form()['tabOrder']
                     if self.control(name)['visible'] and self.control(name)['enabled'])
        self.assertEqual(self.focused(), first)

    def test_a_closing_panel_gives_the_focus_back_to_its_opener(self):
        self.put_saves(saves_text(name='Второй'))
        self.open_page()
        self.tab_to('Command7')
        self.press(Keys.ENTER)
        self.assertTrue(self.control('Frame2')['visible'])
        self.tab_to('Command8')
        self.press(Keys.SPACE)
        self.assertFalse(self.control('Frame2')['visible'])
        self.assertEqual(self.text('plname'), 'Второй')
        self.assertEqual(self.focused(), 'Command7')

    def test_back_on_the_hub_the_focus_is_where_it_was_as_the_hub_was_left(self):
        # The hub is only ever hidden, so it keeps its view and its focus; the screens
        # between are new each time and open on their first control.
        cases = [
            ('Бар by keyboard, back with Меню', 'Command4', True, ['Command1']),
            ('Центр by keyboard, back with Меню', 'Command5', True, ['Command1']),
            ('Бар by mouse, back with Меню', 'Command4', False, ['Command1']),
            ('Бар, a fight, back with МЕНЮ', 'Command4', True, ['Command2', 'fight', 'Command2']),
        ]
        self.load_fighter(**STRONG)
        self.queue_draws(DRAWS)
        for case, leave, by_keyboard, back in cases:
            with self.subTest(case):
                self.driver.execute_script("window.hubBox = document.querySelector('[data-name=plname]')")
                if by_keyboard:
                    self.tab_to(leave)
                    self.press(Keys.ENTER)
                else:
                    self.click(leave)
                self.assertNotEqual(self.screen(), 'menu')
                self.assertEqual(self.focused(), 'Command1')
                self.assertEqual(self.views(), [self.screen()])
                # A screen closed before lets its view go: the one entered now is new.
                self.assertTrue(self.driver.execute_script(
                    "const view = document.querySelector('#game .view'); window.seen ??= [];"
                    " const fresh = !window.seen.includes(view); window.seen.push(view); return fresh"))
                for step in back:
                    if step == 'fight':
                        self.fight_by_clicks()
                    else:
                        self.click(step)
                self.assertEqual(self.screen(), 'menu')
                self.assertEqual(self.focused(), leave)
                self.assertEqual(self.views(), ['menu'])
                # The same view as before, not one made again.
                self.assertTrue(self.driver.execute_script(
                    "return window.hubBox === document.querySelector('[data-name=plname]')"))

    def views(self):
        """The screens whose views are in the window: only the one shown."""
        return self.driver.execute_script(
            "return [...document.querySelectorAll('#game .view')].map((v) => v.dataset.screen)")

    def test_the_documents_order_is_the_tab_order_and_reads_a_name_before_its_box(self):
        def visit(stop):
            form = self.form()
            order = self.driver.execute_script(DOCUMENT_ORDER)
            self.assertEqual(order['positive'], [], stop)
            in_order = [name for name in order['controls'] if name in form['tabOrder']]
            self.assertEqual(in_order, [n for n in form['tabOrder'] if n in in_order], stop)
            self.assertEqual(sorted(order['controls']), sorted(c['name'] for c in form['controls']), stop)

        tour(self, visit)
        self.open_page()
        order = self.driver.execute_script(DOCUMENT_ORDER)['controls']
        for before, after in (('Label1', 'plname'), ('Label2', 'plname'), ('Label3', 'Command1'),
                              ('Frame1', 'Command4'), ('Frame2', 'Command8')):
            self.assertLess(order.index(before), order.index(after), f'{before} is read after {after}')

    def test_keyboard_focus_on_the_name_selects_it_for_retyping(self):
        self.tab_to('Command10')
        self.tab_to('plname')
        self.assertEqual(self.driver.execute_script(
            'const e = document.activeElement; return [e.selectionStart, e.selectionEnd]'), [0, len('Fighter')])

    def test_leaving_the_game_in_a_tab_shows_its_end(self):
        leave = next(c['name'] for c in self.form()['controls'] if c['text'] == 'Выход')
        self.click(leave)
        self.assertTrue(self.driver.find_element(By.ID, 'ended').is_displayed())
        self.assertFalse(self.driver.find_element(By.ID, 'game').is_displayed())


class Fights(GameTest):
    def test_a_whole_fight_by_clicks_from_the_hub_back_to_the_hub(self):
        self.load_fighter(**STRONG)
        self.queue_draws(DRAWS)
        self.challenge_and_win('Command4', 'Command2')

    def test_the_chosen_zones_reach_the_exchange(self):
        self.load_fighter(**STRONG)
        self.queue_draws(DRAWS)
        self.click('Command4')
        self.click('Command2')
        self.click('Option3')
        self.click('Option7')
        self.assertEqual([self.control(f'Option{i}')['checked'] for i in range(1, 9)],
                         [False, False, True, False, False, False, True, False])
        before = self.text('plstory')
        self.click('Command1')
        self.assertNotEqual(self.text('plstory'), before)
        self.assertEqual(mismatches(self.driver, self.form()), [])

    def test_a_whole_fight_by_the_keyboard(self):
        self.load_fighter(**STRONG)
        self.queue_draws(DRAWS)

        def by_keys():
            first = True
            for _ in range(MOST):
                if self.fight_over():
                    break
                self.tab_to('Option1' if self.control('Option1')['checked'] else self.checked_in(1, 4))
                if first:
                    self.press(Keys.ARROW_DOWN)
                    first = False
                self.tab_to('Command1')
                self.press(Keys.ENTER)
            self.assertTrue(self.fight_over())
            self.tab_to('Command2')

        MOST = 200
        self.tab_to('Command4')
        money, kill = self.numbers('money', 'kill')
        self.press(Keys.ENTER)
        self.assertEqual(self.screen(), 'Bar')
        self.tab_to('Command2')
        self.press(Keys.SPACE)
        self.assertEqual(self.screen(), 'Fight')
        fee, prize = self.numbers('vznos', 'towin')
        by_keys()
        self.press(Keys.ENTER)
        self.assertEqual(self.screen(), 'menu')
        self.assertEqual(self.numbers('money', 'kill'), [money - fee + prize, kill + 1])

    def checked_in(self, first, last):
        return next(f'Option{i}' for i in range(first, last + 1) if self.control(f'Option{i}')['checked'])

    def test_an_arena_challenge(self):
        self.load_fighter(**STRONG)
        self.queue_draws(DRAWS)
        self.challenge_and_win('Command11', 'Command6')


class Locations(GameTest):
    def test_the_centres_bars_grow_with_work_and_training(self):
        self.load_fighter(**STRONG)
        self.click('Command5')
        shapes = [c for c in self.form()['controls'] if c['kind'] == 'shape']
        for _ in range(5):
            self.click('Command2')
            self.click('Command3')
        grown = [c['name'] for c in self.form()['controls']
                 if c['kind'] == 'shape' and c['width'] != next(s for s in shapes if s['name'] == c['name'])['width']]
        self.assertGreaterEqual(len(grown), 2)
        self.assertEqual(mismatches(self.driver, self.form()), [])

    def test_the_clubs_game_from_the_typed_guess(self):
        self.load_fighter(**STRONG)
        self.click('Command12')
        money = int(self.text('money'))
        box = self.target('Text1')
        box.send_keys(Keys.CONTROL, 'a')
        box.send_keys('42')
        self.queue_draws([0.415])
        self.click('Command3')
        self.assertEqual(self.text('Label10'), '42')
        self.assertEqual(int(self.text('money')), money - 1 + 100)
        box.send_keys(Keys.CONTROL, 'a')
        box.send_keys('1000')
        self.assertEqual(box.get_attribute('value'), '100')
        self.assertEqual(self.text('Text1'), '100')


class Accessibility(GameTest):
    def test_every_interactive_control_is_named_as_it_is_spoken(self):
        named = {}

        def visit(stop):
            self.cdp('Accessibility.enable')
            tree = self.cdp('Accessibility.getFullAXTree')['nodes']
            names = {}
            for node in tree:
                role = node.get('role', {}).get('value')
                if role in ('button', 'radio', 'textbox'):
                    names.setdefault(role, []).append(node.get('name', {}).get('value'))
            form = self.form()
            for c in form['controls']:
                if c['kind'] in ('button', 'option', 'textbox') and self.element(c['name']).is_displayed():
                    role = {'button': 'button', 'option': 'radio', 'textbox': 'textbox'}[c['kind']]
                    self.assertIn(c['spoken'], names.get(role, []), f'{stop}: {c["name"]}')
                    named[(form['screen'], c['name'])] = c['spoken']

        tour(self, visit)
        self.assertTrue(named)

    def test_what_is_shown_is_read_and_named_as_it_is_seen(self):
        checked = []

        def visit(stop):
            self.cdp('Accessibility.enable')
            nodes = [n for n in self.cdp('Accessibility.getFullAXTree')['nodes'] if not n.get('ignored')]
            named = {}
            for node in nodes:
                named.setdefault(node.get('role', {}).get('value'), []).append(node.get('name', {}).get('value'))
            form = self.form()
            # The window is named by its screen.
            self.assertEqual(named.get('application'), [form['caption']], stop)
            # No name on an element whose role takes none: it may never be read.
            self.assertEqual(self.driver.execute_script(NAMED_WITHOUT_A_ROLE), [], stop)
            for c in form['controls']:
                if not self.element(c['name']).is_displayed() or not c['text'].strip():
                    continue
                if c['kind'] in ('button', 'option') and any(ch.isalpha() for ch in c['text']):
                    # The name holds the words of the visible label (a sign such as "+" is
                    # no word), so a voice command of what is seen reaches the control.
                    role = 'button' if c['kind'] == 'button' else 'radio'
                    self.assertTrue(any(c['text'] in (n or '') for n in named.get(role, [])), f'{stop}: {c["name"]}')
                    checked.append(c['name'])
                elif c['kind'] == 'label':
                    # A value is read with its heading, as real text.
                    self.assertIn(c['spoken'], named.get('StaticText', []), f'{stop}: {c["name"]}')
                    checked.append(c['name'])

        tour(self, visit)
        self.assertIn('Command1', checked)

    def test_a_frame_is_read_as_a_group_of_its_controls(self):
        self.click('Command6')
        self.cdp('Accessibility.enable')
        nodes = {n['nodeId']: n for n in self.cdp('Accessibility.getFullAXTree')['nodes']}

        def name(node):
            return node.get('name', {}).get('value')

        def held(caption):
            group = next(n for n in nodes.values() if n.get('role', {}).get('value') == 'group' and name(n) == caption)
            found, todo = [], list(group.get('childIds', []))
            while todo:
                node = nodes[todo.pop(0)]
                if node.get('role', {}).get('value') == 'button':
                    found.append(name(node))
                todo.extend(node.get('childIds', []))
            return found

        self.assertEqual(held('Сходить в ...'), ['Бар', 'Центр', 'Арена', 'Клуб (90$)'])
        self.assertEqual(held('Выбор ячейки: Сохранить'), ['Ячейка 1: -none-', 'Ячейка 2: -none-'])

    def test_the_edges_of_controls_stand_out_from_the_page(self):
        def visit(stop):
            low = self.driver.execute_script(EDGE_CONTRASTS)
            self.assertEqual([(name, round(ratio, 2)) for name, ratio in low if ratio < 3], [], stop)
            self.assertTrue(low, stop)

        tour(self, visit)


# The window's controls in the document's order, and any element with a positive tabindex.
DOCUMENT_ORDER = """
return {controls: [...document.querySelectorAll('#game [data-name]')].map(e => e.dataset.name),
        positive: [...document.querySelectorAll('[tabindex]')].filter(e => e.tabIndex > 0).map(e => e.outerHTML)};"""


class Head(GameTest):
    def test_the_page_names_its_colour_and_says_what_it_is_as_its_manifest_does(self):
        manifest = json.loads((self.folder / 'manifest.webmanifest').read_text(encoding='utf-8'))
        meta = self.driver.execute_script(
            "const m = (n) => document.querySelector(`meta[name=${n}]`)?.content ?? null;"
            " return [m('theme-color'), m('description')]")
        self.assertEqual(meta, [manifest['theme_color'], manifest['description']])


# Elements of the page with an aria-label and no role that takes a name.
NAMED_WITHOUT_A_ROLE = """
return [...document.querySelectorAll('#game [aria-label]')]
  .filter((e) => !e.matches('button, input, textarea, fieldset, [role]'))
  .map((e) => (e.closest('[data-name]') || e).dataset.name);"""

# The contrast of each shown control's edge (a button, a text box, an option's circle,
# the page's own buttons) against what lies behind it.
EDGE_CONTRASTS = """
const luminance = (colour) => {
  const [r, g, b] = colour.match(/[\\d.]+/g).slice(0, 3).map((v) => {
    const c = Number(v) / 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
const behind = (element) => {
  for (let e = element.parentElement; e; e = e.parentElement) {
    const fill = getComputedStyle(e).backgroundColor;
    if (!/rgba\\(.*, 0\\)$/.test(fill) && fill !== 'transparent') return fill;
  }
  return 'rgb(255, 255, 255)';
};
const out = [];
for (const e of document.querySelectorAll('#game button, #game input, #game textarea, #files button')) {
  if (!e.checkVisibility() || e.disabled) continue;
  const edge = luminance(getComputedStyle(e).borderTopColor);
  const page = luminance(behind(e));
  const ratio = (Math.max(edge, page) + 0.05) / (Math.min(edge, page) + 0.05);
  out.push([(e.closest('[data-name]') || e).dataset.name || e.id, ratio]);
}
return out;"""


if __name__ == '__main__':
    unittest.main()
