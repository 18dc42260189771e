"""Screenshots of every screen at 100 % and on a phone's viewport (390 x 844 at device
pixel ratio 3), left in build/web/screenshots/ to be looked at beside the desktop's; on
the phone every text is whole and the window fits."""

import unittest

from game_play import GameTest, tour


# The controls shown whose middle a touch would not land on.
UNREACHABLE = """
const out = [];
for (const el of document.querySelectorAll('#game button, #game input, #game textarea')) {
  if (!el.checkVisibility()) continue;
  const r = el.getBoundingClientRect();
  const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
  const box = el.closest('[data-name]');
  if (!at || !(box === at || box.contains(at))) out.push(box.dataset.name);
}
return out;"""


class Screenshots(GameTest):
    def tearDown(self):
        self.cdp('Emulation.clearDeviceMetricsOverride')

    def shoot_tour(self, suffix):
        def visit(stop):
            self.shoot(f'{stop}{suffix}')
            elided = self.driver.execute_script(
                "return [...document.querySelectorAll('#game .elided')].map(e => e.dataset.name)")
            self.assertEqual(elided, [], f'{stop}{suffix}: texts cut')
            self.assertEqual(self.driver.execute_script(UNREACHABLE), [], f'{stop}{suffix}: out of a touch')

        tour(self, visit)

    def test_every_screen_at_100_percent(self):
        self.shoot_tour('')

    def test_every_screen_on_a_phone(self):
        self.cdp('Emulation.setDeviceMetricsOverride',
                 {'width': 390, 'height': 844, 'deviceScaleFactor': 3, 'mobile': True})
        self.open_page()
        self.shoot_tour('@phone')
        width = self.driver.execute_script("return document.getElementById('game').getBoundingClientRect().right")
        self.assertLessEqual(width, 390)


if __name__ == '__main__':
    unittest.main()
