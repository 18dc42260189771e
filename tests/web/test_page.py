"""The page's own workings, on the stand-in module's one screen of every kind of control:
drawing and syncing, message boxes, the keyboard, typing limits, the log's scroll,
elision, "Выход" and the phone's viewport."""

import pathlib
import tempfile
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.action_chains import ActionChains

from selenium.webdriver.support.ui import WebDriverWait

from browser import PageTest
from form_checks import mismatches


class Drawing(PageTest):
    def test_every_control_is_drawn_as_the_form_holds_it(self):
        self.assertEqual(mismatches(self.driver, self.form()), [])
        self.assertEqual(self.driver.title, 'Пробный экран')

    def test_after_an_event_the_page_shows_the_new_state(self):
        self.click('Command1')
        self.press_ok()
        self.press_ok()
        self.assertEqual(self.control('Label3')['text'], '1')
        self.assertEqual(mismatches(self.driver, self.form()), [])

    def test_option_groups_share_one_name_per_frame(self):
        names = self.driver.execute_script(
            "return [...document.querySelectorAll('#game input[type=radio]')].map(r => r.name)")
        self.assertEqual(len(set(names)), 1)
        self.click('Option2')
        self.assertEqual([self.control(n)['checked'] for n in ('Option1', 'Option2')], [False, True])

    def test_a_text_that_does_not_fit_is_elided_and_whole_in_its_tooltip(self):
        label = self.element('Label4')
        self.assertIn('elided', label.get_attribute('class'))
        self.assertEqual(label.get_attribute('title'), self.control('Label4')['text'])
        caption = label.find_element(By.CLASS_NAME, 'caption')
        self.assertEqual(caption.value_of_css_property('-webkit-line-clamp'), '1')
        self.assertEqual(self.element('Label1').get_attribute('title'), '')

    def test_a_caption_is_fitted_again_when_its_text_or_box_changes(self):
        long_text = self.control('Label4')['text']
        # Each step from the one before; the long text's fit is known by then, so a fit
        # kept under too loose a name would show here.
        steps = [({'text': 'Коротко'}, False), ({'text': long_text}, True),
                 ({'width': 7200}, False), ({'width': 1800}, True)]
        form = self.form()
        label = next(c for c in form['controls'] if c['name'] == 'Label4')
        for change, cut in steps:
            with self.subTest(change=change):
                label.update(change)
                # The page draws the stand-in's form anew after the typing it forwards.
                self.driver.execute_script(
                    "window.varnokTest.replaceForm(arguments[0]);"
                    "document.querySelector('#game [data-name=Text1]').dispatchEvent(new Event('input'))", form)
                box = self.element('Label4')
                self.assertEqual('elided' in box.get_attribute('class'), cut)
                self.assertEqual(box.get_attribute('title'), long_text if cut else '')

    def test_no_text_is_drawn_before_the_faces_are_loaded(self):
        loaded = self.driver.execute_script(
            "return [...document.fonts].filter(f => f.status === 'loaded')"
            ".map(f => f.family.replaceAll('\"', '') + ' ' + f.weight)")
        self.assertEqual(sorted(loaded), ['Comic Relief 400', 'Comic Relief 700', 'Varnok Sans 400', 'Varnok Sans 700'])


class MessageBoxes(PageTest):
    def test_boxes_come_in_order_over_the_screen_and_the_click_ends_after_the_last(self):
        self.click('Command1')
        self.assertEqual(self.wait_message(), 'Первое сообщение')
        dialog = self.driver.find_element(By.ID, 'message')
        self.assertEqual(dialog.find_element(By.TAG_NAME, 'h1').text, 'Varnok')
        self.assertEqual([b.text for b in dialog.find_elements(By.TAG_NAME, 'button')], ['OK'])
        self.assertEqual(self.shown_text('Label3'), '0')
        self.press_ok()
        self.assertEqual(self.wait_message(), 'Второе сообщение')
        self.assertEqual(self.shown_text('Label3'), '0')
        self.press_ok()
        self.assertIsNone(self.message())
        self.assertEqual(self.shown_text('Label3'), '1')

    def test_escape_closes_no_box(self):
        self.click('Command1')
        self.wait_message()
        for _ in range(3):
            ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertEqual(self.message(), 'Первое сообщение')

    def test_the_box_is_modal(self):
        self.click('Command1')
        self.wait_message()
        self.driver.execute_script("document.querySelector('[data-name=Command2]').focus()")
        self.assertEqual(self.driver.switch_to.active_element.get_attribute('id'), 'message-ok')

    def test_enter_and_space_press_ok(self):
        self.click('Command1')
        self.wait_message()
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        self.assertEqual(self.wait_message(), 'Второе сообщение')
        ActionChains(self.driver).send_keys(Keys.SPACE).perform()
        self.settle()
        self.assertIsNone(self.message())


class Keyboard(PageTest):
    def focused(self):
        return self.driver.execute_script(
            "const e = document.activeElement; return (e.closest('[data-name]') || e).dataset.name || e.id")

    def test_the_screen_opens_with_its_first_control_focused(self):
        self.assertEqual(self.focused(), 'Text1')

    def tab(self, backwards=False):
        chain = ActionChains(self.driver)
        if backwards:
            chain.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT)
        else:
            chain.send_keys(Keys.TAB)
        chain.perform()
        return self.focused()

    def test_tab_follows_the_designed_order_then_the_pages_own_buttons(self):
        seen = [self.focused()] + [self.tab() for _ in range(5)]
        self.assertEqual(seen, ['Text1', 'Command1', 'Option1', 'Command2', 'export-saves', 'import-saves'])
        backwards = [self.tab(backwards=True) for _ in range(5)]
        self.assertEqual(backwards, ['export-saves', 'Command2', 'Option1', 'Command1', 'Text1'])

    def test_no_trap_shift_tab_from_the_first_control_leaves_the_window(self):
        self.assertEqual(self.focused(), 'Text1')
        self.tab(backwards=True)
        self.assertFalse(self.driver.execute_script(
            "return document.getElementById('game').contains(document.activeElement)"))

    def test_escape_cancels_the_import_question(self):
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / 'Varnok.conf'
            path.write_text('[save1]\nname=Вася\n', encoding='utf-8')
            self.driver.find_element(By.ID, 'import-file').send_keys(str(path))
            dialog = self.driver.find_element(By.ID, 'confirm')
            # The file is read before the question is put, in the page's own time: it
            # stays until then.
            WebDriverWait(self.driver, 10).until(lambda d: dialog.is_displayed())
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertFalse(dialog.is_displayed())
        self.assertIsNone(self.message())
        self.assertIsNone(self.driver.execute_script("return localStorage.getItem('varnok.saves')"))

    def test_arrows_move_within_the_group_and_select(self):
        self.target('Option1').send_keys(Keys.ARROW_DOWN)
        self.assertEqual(self.focused(), 'Option2')
        self.assertTrue(self.control('Option2')['checked'])
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(self.focused(), 'Command1')
        ActionChains(self.driver).send_keys(Keys.TAB).perform()
        self.assertEqual(self.focused(), 'Option2')

    def test_enter_and_space_click_a_button(self):
        for key in (Keys.ENTER, Keys.SPACE):
            with self.subTest(key=repr(key)):
                self.target('Command1').send_keys(key)
                self.wait_message()
                self.press_ok()
                self.press_ok()
        self.assertEqual(self.control('Label3')['text'], '2')


class Typing(PageTest):
    def test_typing_stops_at_the_limit_and_the_game_keeps_what_was_typed(self):
        box = self.target('Text1')
        self.assertEqual(box.get_attribute('maxlength'), '10')
        box.send_keys(Keys.CONTROL, 'a')
        box.send_keys('Богатырь Илья')
        self.assertEqual(box.get_attribute('value'), 'Богатырь И')
        self.assertEqual(self.control('Text1')['text'], 'Богатырь И')

    def test_the_log_is_read_only_and_keeps_its_scroll_while_its_text_stays(self):
        log = self.target('Text2')
        self.assertEqual(log.tag_name, 'textarea')
        self.assertTrue(log.get_attribute('readonly'))
        for _ in range(8):
            self.click('Command1')
            self.press_ok()
            self.press_ok()
        scrolled = self.driver.execute_script('arguments[0].scrollTop = 5; return arguments[0].scrollTop', log)
        self.assertEqual(scrolled, 5)
        self.click('Option2')
        self.assertEqual(self.driver.execute_script('return arguments[0].scrollTop', log), 5)


class Exit(PageTest):
    def test_a_tab_shows_the_end_with_a_way_to_start_again(self):
        self.click('Command2')
        ended = self.driver.find_element(By.ID, 'ended')
        self.assertTrue(ended.is_displayed())
        self.assertFalse(self.driver.find_element(By.ID, 'game').is_displayed())
        self.assertIn('Игра окончена.', ended.text)
        self.driver.find_element(By.LINK_TEXT, 'Начать заново').click()
        self.wait_ready()
        self.assertTrue(self.driver.find_element(By.ID, 'game').is_displayed())


class Phone(PageTest):
    def set_viewport(self, width, height):
        self.cdp('Emulation.setDeviceMetricsOverride',
                 {'width': width, 'height': height, 'deviceScaleFactor': 3, 'mobile': True})
        self.cdp('Emulation.setTouchEmulationEnabled', {'enabled': True})

    def tearDown(self):
        self.cdp('Emulation.clearDeviceMetricsOverride')
        self.cdp('Emulation.setTouchEmulationEnabled', {'enabled': False})

    def test_the_window_fits_the_viewport_without_scrolling_either_way_up(self):
        for width, height in ((390, 844), (844, 390)):
            with self.subTest(viewport=(width, height)):
                self.set_viewport(width, height)
                self.open_page()
                fit = self.driver.execute_script("""
const r = document.getElementById('fit').getBoundingClientRect();
return {right: r.right, bottom: r.bottom, left: r.left, top: r.top,
        scrollW: document.documentElement.scrollWidth, scrollH: document.documentElement.scrollHeight,
        game: document.getElementById('game').getBoundingClientRect().width};""")
                self.assertGreaterEqual(fit['left'], 0)
                self.assertGreaterEqual(fit['top'], 0)
                self.assertLessEqual(fit['right'], width + 0.5)
                self.assertLessEqual(fit['bottom'], height + 0.5)
                self.assertLessEqual(fit['scrollW'], width)
                self.assertLessEqual(fit['scrollH'], height)
                # Filled as far as the narrower side allows.
                self.assertGreater(fit['game'], 0.8 * min(width, height * 454 / 430))

    def touch(self, rect):
        """A finger's tap in the middle of the rectangle."""
        at = {'x': (rect['left'] + rect['right']) / 2, 'y': (rect['top'] + rect['bottom']) / 2}
        self.cdp('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [at]})
        self.cdp('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})

    def rect(self, script):
        return self.driver.execute_script(f'const r = {script}.getBoundingClientRect();'
                                          ' return {left: r.left, top: r.top, right: r.right, bottom: r.bottom};')

    def test_upright_the_window_fills_the_width_at_the_top_and_the_buttons_suit_a_thumb(self):
        self.set_viewport(390, 844)
        self.open_page()
        game = self.rect("document.getElementById('game')")
        self.assertAlmostEqual(game['left'], 0, delta=1)
        self.assertAlmostEqual(game['right'], 390, delta=1)
        self.assertLessEqual(game['top'], 1)
        for button in ('export-saves', 'import-saves'):
            box = self.rect(f"document.getElementById('{button}')")
            self.assertGreaterEqual(box['top'], game['bottom'], button)
            self.assertGreaterEqual(box['bottom'] - box['top'], 44, button)
            self.assertLessEqual(box['bottom'], 844, button)

    def test_the_on_screen_keyboard_keeps_the_scale_and_the_box_in_view(self):
        self.set_viewport(844, 390)
        self.open_page()
        width = self.rect("document.getElementById('game')")
        self.touch(self.rect("document.querySelector('[data-name=Text1]')"))
        self.assertEqual(self.driver.execute_script(
            'return document.activeElement.closest("[data-name]").dataset.name'), 'Text1')
        # The keyboard takes the lower half of a phone held sideways.
        self.set_viewport(844, 190)
        self.driver.execute_async_script('requestAnimationFrame(() => requestAnimationFrame(arguments[0]))')
        now = self.rect("document.getElementById('game')")
        self.assertAlmostEqual(now['right'] - now['left'], width['right'] - width['left'], delta=0.5)
        box = self.rect("document.querySelector('[data-name=Text1]')")
        self.assertGreaterEqual(box['top'], 0)
        self.assertLessEqual(box['bottom'], 190)

    def test_a_cut_text_is_shown_whole_when_touched(self):
        self.set_viewport(390, 844)
        self.open_page()
        self.touch(self.rect("document.querySelector('[data-name=Label4]')"))
        toast = self.driver.find_element(By.ID, 'toast')
        WebDriverWait(self.driver, 5).until(lambda d: toast.is_displayed())
        self.assertEqual(toast.text, self.control('Label4')['text'])

    def test_small_controls_have_targets_of_a_fingers_size_that_do_not_overlap(self):
        self.set_viewport(390, 844)
        self.open_page()
        areas = self.driver.execute_script(TOUCH_AREAS)
        self.assertIn('Command1', areas)
        for name, area in areas.items():
            with self.subTest(name):
                self.assertGreaterEqual(area['right'] - area['left'], 23.5)
                self.assertGreaterEqual(area['bottom'] - area['top'], 23.5)
                drawn = area['drawn']
                self.assertTrue(area['left'] <= drawn['left'] + 0.5 and drawn['right'] <= area['right'] + 0.5
                                and area['top'] <= drawn['top'] + 0.5 and drawn['bottom'] <= area['bottom'] + 0.5)
        overlapping = [(a, b) for a in areas for b in areas if a < b and overlap(areas[a], areas[b])]
        self.assertEqual(overlapping, [])
        # A touch beside the drawn button, inside its target, presses it.
        drawn = areas['Command1']['drawn']
        below = {'left': drawn['left'], 'right': drawn['right'], 'top': drawn['bottom'], 'bottom': drawn['bottom'] + 1}
        self.assertLess(below['bottom'], areas['Command1']['bottom'])
        self.touch(below)
        self.assertEqual(self.wait_message(), 'Первое сообщение')

    def test_every_control_answers_a_touch(self):
        self.set_viewport(390, 844)
        self.open_page()
        hit = self.driver.execute_script("""
const out = {};
for (const el of document.querySelectorAll('#game button, #game input, #game textarea')) {
  const r = el.getBoundingClientRect();
  const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
  const name = el.closest('[data-name]').dataset.name;
  out[name] = !!at && (at === el || el.contains(at) || at.contains(el) || at.dataset.for === name);
}
return out;""")
        self.assertTrue(hit)
        self.assertEqual([name for name, reached in hit.items() if not reached], [])


def overlap(a, b):
    return a['left'] < b['right'] - 0.5 and b['left'] < a['right'] - 0.5 and \
        a['top'] < b['bottom'] - 0.5 and b['top'] < a['bottom'] - 0.5


# Where a touch reaches each shown control: its own box, or its larger target.
TOUCH_AREAS = """
const rect = (e) => {
  const r = e.getBoundingClientRect();
  return {left: r.left, top: r.top, right: r.right, bottom: r.bottom};
};
const out = {};
for (const box of document.querySelectorAll('#game [data-name]')) {
  if (!box.matches('button, textarea, input, .option') || !box.checkVisibility()) continue;
  const name = box.dataset.name;
  const target = document.querySelector(`#game .touch-target[data-for="${name}"]`);
  out[name] = {...rect(target ?? box), drawn: rect(box)};
}
return out;"""


if __name__ == '__main__':
    unittest.main()
