"""The saves in the page: kept across a reload, one slot's save leaving the other's bytes,
a full quota told and nothing lost, and the file moved to and from the desktop byte for
byte, with a file the desktop game wrote and a damaged one; a file that is no save is
refused with why, and one of two empty slots is taken only when the player agrees."""

import pathlib
import tempfile
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from game_play import GameTest

FIXTURES = pathlib.Path(__file__).resolve().parent / 'fixtures'
DESKTOP = (FIXTURES / 'Varnok.conf').read_bytes()


class KeptInThePage(GameTest):
    def save_to(self, slot_button):
        self.click('Command6')
        self.click(slot_button)

    def test_a_save_survives_a_reload_and_loads(self):
        box = self.target('plname')
        box.clear()
        box.send_keys('Алёша')
        self.save_to('Command8')
        self.assertIsNone(self.message())
        self.assertIn('name=Алёша\n', self.stored())
        self.open_page()
        self.assertEqual(self.text('plname'), 'Fighter')
        self.click('Command7')
        self.assertEqual(self.element('Command8').text, 'Алёша')
        self.click('Command8')
        self.assertEqual(self.text('plname'), 'Алёша')

    def test_saving_one_slot_leaves_the_others_bytes(self):
        self.put_saves(DESKTOP.decode())
        self.open_page()
        self.save_to('Command8')
        stored = self.stored()
        self.assertEqual(stored[stored.index('[save2]'):], DESKTOP.decode()[DESKTOP.decode().index('[save2]'):])
        self.assertIn('name=Fighter\n', stored[:stored.index('[save2]')])

    def test_a_full_quota_is_told_and_loses_nothing(self):
        self.put_saves(DESKTOP.decode())
        self.open_page()
        filled = self.driver.execute_script("""
let size = 1 << 22, used = 0;
for (let i = 0; size >= 16; i++) {
  try { localStorage.setItem('filler' + i, 'x'.repeat(size)); used += size; } catch (e) { size >>= 1; i--; }
}
return used;""")
        self.assertGreater(filled, 0)
        box = self.target('plname')
        box.clear()
        box.send_keys('Длинное имя бойца')
        self.save_to('Command9')
        # The page's cause alone: no disk and no file here.
        self.assertEqual(self.wait_message(), 'Не удалось сохранить игру: в хранилище браузера не хватает места. '
                                              'Ваш боец остаётся в игре, но в слот он не записан.')
        self.press_ok()
        self.assertEqual(self.stored(), DESKTOP.decode())
        # With room again the same save is made.
        self.driver.execute_script(
            "for (const k of Object.keys(localStorage)) if (k.startsWith('filler')) localStorage.removeItem(k)")
        self.save_to('Command9')
        self.assertIsNone(self.message())
        self.assertIn('name=Длинное имя бойца\n', self.stored())

    def refuse_storage(self, call):
        """The desktop's saves kept, then every call of that name on the storage throws."""
        self.put_saves(DESKTOP.decode())
        self.open_page()
        self.driver.execute_script(
            f"Storage.prototype.{call} = () => {{ throw new DOMException('refused', 'SecurityError'); }}")

    def test_storage_the_browser_refuses_is_told_and_the_game_goes_on(self):
        # As a browser that lets the site read but not write.
        self.refuse_storage('setItem')
        self.save_to('Command8')
        self.assertEqual(self.wait_message(), 'Не удалось сохранить игру: браузер не даёт этому сайту сохранять '
                                              'данные (например, в приватном окне). Ваш боец остаётся в игре, '
                                              'но в слот он не записан.')
        self.press_ok()
        self.assertEqual(self.screen(), 'menu')
        self.open_page()
        self.assertEqual(self.stored(), DESKTOP.decode())

    def test_saves_the_browser_cannot_read_are_told_in_the_pages_words(self):
        self.refuse_storage('getItem')
        self.click('Command7')
        # No file here: what is not read is the browser's storage, and it is left alone.
        self.assertEqual(self.wait_message(), 'Сохранения в браузере не читаются. Слоты показаны пустыми, '
                                              'а сами сохранения игра не тронет.')
        self.press_ok()
        self.assertEqual([self.text('Command8'), self.text('Command9')], ['-none-', '-none-'])
        self.open_page()
        self.assertEqual(self.stored(), DESKTOP.decode())

    def test_a_save_waits_for_the_lock_another_tab_holds(self):
        self.driver.execute_script("""
window.releaseOther = null;
navigator.locks.request('varnok-saves', () => new Promise(r => (window.releaseOther = r)));""")
        self.click('Command6')
        self.target('Command8').click()
        self.assertTrue(self.driver.execute_script('return window.varnokTest.busy'))
        self.assertIsNone(self.stored())
        # Nothing else is taken while the save waits: another button does nothing.
        self.driver.execute_script("document.querySelector('[data-name=Command7]').click()")
        self.assertEqual(self.control('Frame2')['text'], 'Сохранить')
        self.driver.execute_script('window.releaseOther()')
        self.settle()
        self.assertIn('name=Fighter\n', self.stored())


class KeptForGood(GameTest):
    """Persistent storage is asked for once, on the first save (a browser may put the
    question to the player), and a refusal is said once, over the page, never in the
    game's room."""

    # The browser's answers held to "not kept", and each question counted.
    REFUSING = """
window.persistAsked = 0;
if (navigator.storage) {
  navigator.storage.persisted = () => Promise.resolve(false);
  navigator.storage.persist = () => { window.persistAsked += 1; return Promise.resolve(false); };
}"""

    def setUp(self):
        self.script = self.cdp('Page.addScriptToEvaluateOnNewDocument', {'source': self.REFUSING})['identifier']
        super().setUp()

    def tearDown(self):
        self.cdp('Page.removeScriptToEvaluateOnNewDocument', {'identifier': self.script})

    def asked(self):
        return self.driver.execute_script('return window.persistAsked')

    def told(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('#notice, #toast')].filter((e) => e.checkVisibility())"
            ".map((e) => e.textContent)")

    def save(self):
        self.click('Command6')
        self.click('Command8')
        self.assertIsNone(self.message())

    def test_asked_on_the_first_save_and_said_once(self):
        fit = self.driver.find_element(By.ID, 'fit').size
        self.assertEqual((self.asked(), self.told()), (0, []))
        self.save()
        self.assertEqual(self.asked(), 1)
        self.assertEqual(self.told(), ['Постоянное хранение не разрешено: при нехватке места браузер может '
                                       'удалить сохранения.'])
        self.assertEqual(self.driver.find_element(By.ID, 'fit').size, fit)
        self.save()
        self.assertEqual(self.asked(), 1)
        self.open_page()
        self.save()
        self.assertEqual((self.asked(), self.told()), (0, []))


class MovedAsAFile(GameTest):
    def choose_file(self, path):
        self.driver.find_element(By.ID, 'import-file').send_keys(str(path))

    def confirm(self, answer):
        dialog = self.driver.find_element(By.ID, 'confirm')
        # The file is read and checked before the question is put.
        WebDriverWait(self.driver, 10).until(lambda d: dialog.is_displayed())
        self.assertIn('Заменить сохранения в браузере сохранениями из файла', dialog.text)
        dialog.find_element(By.ID, f'confirm-{answer}').click()

    def import_file(self, path):
        self.choose_file(path)
        self.confirm('yes')
        self.assertEqual(self.wait_message(), 'Сохранения загружены из файла.')
        self.press_ok()

    def load_slot(self, button):
        self.open_page()
        self.click('Command7')
        self.click(button)

    def test_a_file_the_desktop_game_wrote_loads(self):
        self.import_file(FIXTURES / 'Varnok.conf')
        self.assertEqual(self.stored().encode(), DESKTOP)
        self.load_slot('Command9')
        self.assertEqual([self.text(n) for n in ('plname', 'str', 'money', 'kill')], ['Добрыня', '12', '1234', '7'])

    def test_export_and_import_again_byte_for_byte(self):
        self.put_saves(DESKTOP.decode())
        self.driver.find_element(By.ID, 'export-saves').click()
        exported = self.wait_download('Varnok.conf')
        self.assertEqual(exported, DESKTOP)
        self.driver.execute_script('localStorage.clear()')
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / 'Varnok.conf'
            path.write_bytes(exported)
            self.import_file(path)
        self.assertEqual(self.stored().encode(), DESKTOP)

    def test_a_damaged_file_is_read_as_far_as_it_goes_as_on_the_desktop(self):
        self.import_file(FIXTURES / 'damaged.conf')
        self.load_slot('Command9')
        # What the desktop driver reads of the same file.
        self.assertEqual([self.text(n) for n in ('plname', 'str', 'heals')], ['Добрыня', '12', 'hea=ls=%%'])

    def test_a_file_that_is_no_save_is_refused_with_why_and_replaces_nothing(self):
        kept = 'Сохранения в браузере не изменились.'
        no_saves = 'в нём нет сохранений игры (разделов [save1] и [save2])'
        cases = {
            'empty': (b'', 'он пуст'),
            'text': ('Список покупок:\nхлеб, молоко\n'.encode(), no_saves),
            'INI of another program': (b'[General]\nname=Fighter\n', no_saves),
            'damaged INI': ('[save1]\nname Илья\nstr\n'.encode(), 'он повреждён, и ни один слот в нём не читается'),
            'Windows-1251': ('[save1]\nname=Илья Муромец\n'.encode('cp1251'),
                             'его текст не в кодировке UTF-8, а игра записывает сохранения только в ней'),
            'binary': (b'[save1]\nname=\x00\x01\x02\xff\xfe\n', 'это не текстовый файл'),
            'control byte': (b'[save1]\nname=Fighter\x07\n', 'это не текстовый файл'),
            'over the limit': (b'[save1]\n' + b'; padding\n' * 110_000,
                               'он больше 1 МиБ, а файл сохранений игры не бывает таким большим'),
        }
        self.put_saves(DESKTOP.decode())
        self.open_page()
        for what, (content, why) in cases.items():
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                path = pathlib.Path(folder) / 'Прочее.conf'
                path.write_bytes(content)
                self.choose_file(path)
                self.assertEqual(self.wait_message(), f'Файл «Прочее.conf» не загружен: {why}. {kept}')
                self.assertFalse(self.driver.find_element(By.ID, 'confirm').is_displayed())
                self.press_ok()
                self.assertEqual(self.stored().encode(), DESKTOP)

    def test_a_file_of_two_empty_slots_replaces_the_saves_only_when_the_player_agrees(self):
        self.put_saves(DESKTOP.decode())
        empty = b'[save1]\nname=-none-\nstr=3\n\n[save2]\nkill=0\n'
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / 'Varnok.conf'
            path.write_bytes(empty)
            for answer in ('no', 'yes'):
                self.choose_file(path)
                dialog = self.driver.find_element(By.ID, 'confirm')
                WebDriverWait(self.driver, 10).until(lambda d: dialog.is_displayed())
                self.assertEqual(dialog.find_element(By.ID, 'confirm-text').text,
                                 'В файле «Varnok.conf» оба слота пусты: загрузить из него будет нечего. '
                                 'Всё равно заменить ими сохранения в браузере?')
                dialog.find_element(By.ID, f'confirm-{answer}').click()
                if answer == 'no':
                    self.assertEqual(self.stored().encode(), DESKTOP)
        self.assertEqual(self.wait_message(), 'Сохранения загружены из файла.')
        self.press_ok()
        self.assertEqual(self.stored().encode(), empty)

    def test_declining_the_replacement_keeps_the_saves(self):
        self.put_saves('[save1]\nname=Прежний\n')
        self.choose_file(FIXTURES / 'Varnok.conf')
        self.confirm('no')
        self.assertIsNone(self.message())
        self.assertEqual(self.stored(), '[save1]\nname=Прежний\n')


if __name__ == '__main__':
    unittest.main()
