"""The game in a second engine, headless Firefox ESR driven through Marionette: the
Chromium tests themselves, run again on the same served site, of the tour of every
screen against its form, a whole fight by clicks and one by the keyboard, the focus as
the hub shows again, typing, the saves kept
across a reload, a full quota among them, and a fight played offline through the
service worker. Firefox reaches nothing but the site."""

import unittest

import test_game
import test_offline
import test_saves
from marionette import start_firefox

# The Chromium tests run again here, by class and name; those that ask Chromium's
# DevTools (the accessibility tree, the network's conditions, a phone's metrics) cannot.
FROM_CHROMIUM = {
    test_game.Tour: ['test_every_screen_is_drawn_as_its_form_holds_it',
                     'test_a_closing_panel_gives_the_focus_back_to_its_opener',
                     'test_back_on_the_hub_the_focus_is_where_it_was_as_the_hub_was_left'],
    test_game.Fights: ['test_a_whole_fight_by_clicks_from_the_hub_back_to_the_hub',
                       'test_a_whole_fight_by_the_keyboard'],
    test_game.Locations: ['test_the_clubs_game_from_the_typed_guess'],
    test_saves.KeptInThePage: ['test_a_save_survives_a_reload_and_loads',
                               'test_a_full_quota_is_told_and_loses_nothing'],
}


# One Firefox for them all: its start is a few seconds.
class InFirefox(*FROM_CHROMIUM):
    start_browser = staticmethod(start_firefox)

    def test_the_outside_is_out_of_reach(self):
        told = self.driver.execute_async_script(
            "fetch('http://example.com/')"
            ".then(r => arguments[0]('reached ' + r.status), () => arguments[0]('refused'))")
        self.assertEqual(told, 'refused')
        self.assertIn('GET http://example.com/ HTTP/1.1', self.driver.proxy.asked)


class OfflineInFirefox(test_offline.Offline):
    start_browser = staticmethod(start_firefox)

    # Without DevTools the server's stop alone takes the site away, the worker's fetches
    # and the page's alike; the proxy refuses every other address.
    def go_offline(self):
        self.server.stop()

    def back_online(self):
        self.restart_server()


def load_tests(loader, tests, pattern):
    names = [name for chosen in FROM_CHROMIUM.values() for name in chosen]
    return unittest.TestSuite([*(InFirefox(name) for name in [*names, 'test_the_outside_is_out_of_reach']),
                               OfflineInFirefox('test_a_fight_is_played_after_a_reload_without_the_network')])


if __name__ == '__main__':
    unittest.main()
