"""The page when its module fails, on the stand-in module: an abort, a trap or an answer
that is no outcome stops the game with a Russian text over the window and "Повторить",
which starts it again; and a file to import is held to the module's limit, not to one
of the page's own."""

import pathlib
import tempfile
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from browser import PageTest

STOPPED = 'Игра остановилась из-за внутренней ошибки. Нажмите «Повторить», чтобы начать заново.'


class ModuleFaults(PageTest):
    def fail_next_click(self, how):
        self.driver.execute_async_script(
            "const [how, done] = arguments; import('./varnok.js').then((m) => done(m.failNextClick(how)));", how)

    def test_a_module_that_fails_is_told_with_a_retry_that_starts_it_again(self):
        for how in ('abort', 'trap', 'garbage'):
            with self.subTest(how):
                self.fail_next_click(how)
                self.element('Command1').click()
                WebDriverWait(self.driver, 10).until(
                    lambda d: d.execute_script("return document.body.classList.contains('failed')"))
                loading = self.driver.find_element(By.ID, 'loading')
                self.assertTrue(loading.is_displayed())
                self.assertEqual(loading.text, STOPPED + '\nПовторить')
                self.assertEqual(self.driver.execute_script('return document.activeElement.id'), 'retry')
                self.driver.find_element(By.ID, 'retry').click()
                self.wait_ready()
                self.assertEqual(self.shown_text('Label3'), '0')


class SavesLimit(PageTest):
    def import_file(self, size):
        # The page reads the file after the choice, in its own time: the file stays
        # until the test ends.
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        path = pathlib.Path(folder.name) / 'Большой.conf'
        path.write_bytes(b'[save1]\nname=x\n' + b';' * (size - 16) + b'\n')
        self.driver.find_element(By.ID, 'import-file').send_keys(str(path))

    def test_a_file_is_held_to_the_limit_the_module_gives(self):
        # The stand-in's limit is 64 KiB, the game's a mebibyte.
        self.import_file(64 * 1024 + 1)
        self.assertEqual(self.wait_message(), 'Файл «Большой.conf» не загружен: он больше 64 КиБ, а файл сохранений '
                                              'игры не бывает таким большим. Сохранения в браузере не изменились.')
        self.press_ok()
        self.import_file(64 * 1024)
        dialog = self.driver.find_element(By.ID, 'confirm')
        WebDriverWait(self.driver, 10).until(lambda d: dialog.is_displayed())
        dialog.find_element(By.ID, 'confirm-no').click()
        self.assertIsNone(self.message())


if __name__ == '__main__':
    unittest.main()
