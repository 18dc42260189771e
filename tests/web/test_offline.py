"""Once visited, the game starts and plays a whole fight with the network gone: the
page's network cut through DevTools, and the server itself stopped, since the worker's
own fetches are not the page's."""

import unittest

from game_play import GameTest, STRONG, DRAWS, saves_text


class Offline(GameTest):
    def tearDown(self):
        self.restart_server()
        self.cdp('Network.emulateNetworkConditions',
                 {'offline': False, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})

    def test_a_fight_is_played_after_a_reload_without_the_network(self):
        # Once the worker has kept the site, the next visit is its.
        self.driver.set_script_timeout(20)
        self.driver.execute_async_script('navigator.serviceWorker.ready.then(() => arguments[0]())')
        self.open_page()
        self.assertTrue(self.driver.execute_script('return !!navigator.serviceWorker.controller'))
        self.put_saves(saves_text(**STRONG))
        self.server.stop()
        self.cdp('Network.enable')
        self.cdp('Network.emulateNetworkConditions',
                 {'offline': True, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})
        # What the site does not hold is out of reach now.
        self.assertEqual(self.driver.execute_async_script(
            "fetch('not-in-the-site.txt').then(() => arguments[0]('reached'), () => arguments[0]('unreachable'))"),
            'unreachable')
        self.open_page()
        self.click('Command7')
        self.click('Command8')
        self.queue_draws(DRAWS)
        self.challenge_and_win('Command4', 'Command2')


if __name__ == '__main__':
    unittest.main()
