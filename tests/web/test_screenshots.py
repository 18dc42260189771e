"""Screenshots of every screen at 100 % and on a phone's viewport (390 x 844 at device
pixel ratio 3), left in build/web/screenshots/ to be looked at beside the desktop's; on
the phone every text is whole and the window fits."""

import unittest

from game_play import GameTest, tour
from test_page import TOUCH_AREAS, overlap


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

    def test_every_screen_on_a_touch_screen_has_targets_for_a_finger(self):
        """24 x 24 CSS pixels at least, save where a neighbour's target or the window's
        edge stops one: the hub's "+" buttons stand 24 designed pixels apart, less than 24
        CSS pixels on a phone's width."""
        self.cdp('Emulation.setDeviceMetricsOverride',
                 {'width': 390, 'height': 844, 'deviceScaleFactor': 3, 'mobile': True})
        self.cdp('Emulation.setTouchEmulationEnabled', {'enabled': True})
        self.open_page()
        short = set()

        def visit(stop):
            areas = self.driver.execute_script(TOUCH_AREAS)
            frame = self.driver.execute_script(
                "const r = document.getElementById('game').getBoundingClientRect();"
                " return {left: r.left, top: r.top, right: r.right, bottom: r.bottom}")
            self.assertEqual([(a, b) for a in areas for b in areas if a < b and overlap(areas[a], areas[b])], [], stop)
            for name, area in areas.items():
                for low, high in (('left', 'right'), ('top', 'bottom')):
                    if area[high] - area[low] >= 23.5:
                        continue
                    # Where the target may stop: the window's edge, another's edge, or
                    # the middle of the gap between two drawn boxes.
                    stops = [frame[low], frame[high]]
                    for other_name, other in areas.items():
                        if other_name != name:
                            stops += [other[low], other[high], (area['drawn'][high] + other['drawn'][low]) / 2,
                                      (other['drawn'][high] + area['drawn'][low]) / 2]
                    stopped = [any(abs(area[edge] - at) < 0.6 for at in stops) for edge in (low, high)]
                    self.assertTrue(all(stopped), f'{stop}: {name} {area}')
                    short.add(f'{stop}: {name}')

        try:
            tour(self, visit)
        finally:
            self.cdp('Emulation.setTouchEmulationEnabled', {'enabled': False})
        print('\nheld short of 24 px by a neighbour:', ', '.join(sorted(short)) or 'none')

    def test_every_screen_on_a_phone(self):
        self.cdp('Emulation.setDeviceMetricsOverride',
                 {'width': 390, 'height': 844, 'deviceScaleFactor': 3, 'mobile': True})
        self.open_page()
        self.shoot_tour('@phone')
        width = self.driver.execute_script("return document.getElementById('game').getBoundingClientRect().right")
        self.assertLessEqual(width, 390)


if __name__ == '__main__':
    unittest.main()
