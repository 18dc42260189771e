"""Playing the real game in the page: a fighter put in the saves and loaded, the tour of
every screen, and a fight played to its end by clicks or by the keyboard."""

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from browser import PageTest

MOST_EXCHANGES = 200
# Enough draws for any fight of the tour, the same each run.
DRAWS = [round((i * 0.377) % 1, 3) for i in range(1, 2000)]


def saves_text(**slot1):
    """Saves as the desktop keeps them, slot 1 holding the given sheet."""
    sheet = {'name': 'Fighter', 'str': '3', 'hea1': '10', 'hea2': '10', 'heals': '10', 'exp': '0',
             'kill': '0', 'money': '200', **slot1}
    return '[save1]\n' + ''.join(f'{key}={value}\n' for key, value in sheet.items())


# A fighter who passes every gate and never falls, so each fight ends in the opponent's fall.
STRONG = {'kill': '50', 'money': '9999', 'heals': '999'}


class GameTest(PageTest):
    on_game = True

    def stored(self):
        return self.driver.execute_script("return localStorage.getItem('varnok.saves')")

    def put_saves(self, text):
        self.driver.execute_script("localStorage.setItem('varnok.saves', arguments[0])", text)

    def load_fighter(self, **slot1):
        """Stores a save and loads it through the hub's slot panel."""
        self.put_saves(saves_text(**slot1))
        self.open_page()
        self.click('Command7')
        self.click('Command8')
        self.assertEqual(self.control('kill')['text'], slot1.get('kill', '0'))

    def text(self, name):
        return self.control(name)['text']

    def numbers(self, *names):
        return [int(self.text(name)) for name in names]

    def fight_over(self):
        return self.control('Command2')['visible']

    def fight_by_clicks(self):
        for _ in range(MOST_EXCHANGES):
            if self.fight_over():
                return
            self.click('Command1')
        self.fail(f'the fight did not end in {MOST_EXCHANGES} exchanges')

    def focused(self):
        return self.driver.execute_script(
            "const e = document.activeElement; const c = e.closest('#game [data-name]');"
            " return c ? c.dataset.name : e.id")

    def press(self, *keys):
        chain = ActionChains(self.driver)
        for key in keys:
            chain.send_keys(key)
        chain.perform()
        self.settle()

    def tab_to(self, name):
        """Tabs until the control has the focus, as a player without a mouse would."""
        for _ in range(40):
            if self.focused() == name:
                return
            self.press(Keys.TAB)
        self.fail(f'Tab never reached {name}')

    def challenge_and_win(self, on_hub, challenge, fight=None):
        """From the hub through a challenge and back: the settled sheet checked."""
        money, kill, exp = self.numbers('money', 'kill', 'exp')
        self.click(on_hub)
        self.click(challenge)
        self.assertEqual(self.screen(), 'Fight')
        fee, prize, reward = self.numbers('vznos', 'towin', 'exp')
        (fight or self.fight_by_clicks)()
        self.assertLessEqual(int(self.text('enheals')), 0)
        health = self.text('plheals')
        self.click('Command2')
        self.assertEqual(self.screen(), 'menu')
        self.assertEqual(self.numbers('money', 'kill', 'exp'), [money - fee + prize, kill + 1, exp + reward])
        self.assertEqual(self.text('heals'), health)


def tour(test, visit):
    """Every screen of the game, with a fighter who passes the gates."""
    test.load_fighter(**STRONG)
    test.queue_draws(DRAWS)
    visit('menu')
    test.click('Command6')
    visit('menu-slots')
    test.click('Command6')
    for stop, button in (('Centre', 'Command5'), ('Bar', 'Command4'), ('Klub', 'Command12'), ('Arena', 'Command11')):
        test.click(button)
        visit(stop)
        test.click('Command1')
    test.click('Command5')
    for _ in range(42):
        test.click('Command2')
    for _ in range(21):
        test.click('Command3')
    visit('Centre-bars')
    test.click('Command1')
    test.click('Command4')
    test.click('Command2')
    visit('Fight')
    test.click('Command1')
    visit('Fight-exchange')
    test.fight_by_clicks()
    visit('Fight-over')
    test.click('Command2')
