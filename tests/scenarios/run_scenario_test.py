#!/usr/bin/env python3
"""Shows that the scenario runner fails where it must: its comparison of a reply with an
expected line, and whole scenarios run through the driver that must fail.
usage: run_scenario_test.py DRIVER
"""
import os
import subprocess
import sys
import tempfile
import unittest

import run_scenario

RUNNER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "run_scenario.py")
DRIVER = None

MONEY = '{"name":"money","kind":"label","text":"200","visible":true,"enabled":true,"left":2640,"top":600}'


class Mismatch(unittest.TestCase):
    def test_only_the_named_keys_are_compared(self):
        self.assertIsNone(run_scenario.mismatch('{"name":"money","text":"200"}', MONEY))
        self.assertIsNone(run_scenario.mismatch('{"ok":true}', '{"ok":true,"queued":3}'))

    def test_replies_that_fail(self):
        cases = [
            # want, got, why
            ('{"text":"201"}', MONEY, "'text' differs"),
            ('{"width":495}', MONEY, "the reply has no 'width'"),
            ('{"visible":true}', '{"visible":1}', "'visible' differs"),
            ('{"text":"200"}', '{"text":200}', "'text' differs"),
            ('{"left":2640}', '{"left":2640.5}', "'left' differs"),
            ('{"ok":true}', '{"error":"no such control"}', "the reply has no 'ok'"),
            ('{"ok":true}', 'ok', "the reply is not JSON"),
            ('{"ok":true}', '', "the reply is not JSON"),
            ('{"ok":true}', '[{"ok":true}]', "the reply is not a JSON object"),
            ('{"value":null}', '{"value":""}', "'value' differs"),
            ('{"event":"message","text":"..."}', '{"event":"reseed"}', "'event' differs"),
            ('{"event":"message","text":"Нужно ... врагов."}',
             '{"event":"message","text":"Нужно убить 50 монет."}', "'text' differs"),
            # "..." is free wording only in an error or a message, nowhere else.
            ('{"ok":true,"text":"..."}', '{"ok":true,"text":"abc"}', "'text' differs"),
            ('{"event":"reseed","text":"..."}', '{"event":"reseed","text":"abc"}', "'text' differs"),
        ]
        for want, got, why in cases:
            with self.subTest(want=want, got=got):
                self.assertEqual(run_scenario.mismatch(want, got), why)

    def test_free_wording_in_errors_and_messages(self):
        cases = [
            ('{"error":"..."}', '{"error":"no such control: Command99"}'),
            ('{"error":"..."}', '{"error":""}'),
            ('{"error":"no such ...: ..."}', '{"error":"no such control: Command99"}'),
            ('{"event":"message","text":"..."}', '{"event":"message","text":"Выход?"}'),
            ('{"event":"message","text":"Нужно ... врагов."}',
             '{"event":"message","text":"Нужно убить 50 врагов."}'),
        ]
        for want, got in cases:
            with self.subTest(want=want, got=got):
                self.assertIsNone(run_scenario.mismatch(want, got))


def run_scenario_text(text):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "case.scn")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        done = subprocess.run([sys.executable, RUNNER, DRIVER, path], capture_output=True, text=True, timeout=60)
        return done.returncode, done.stdout + done.stderr


class WholeScenarios(unittest.TestCase):
    def test_a_scenario_that_holds_passes(self):
        status, output = run_scenario_text('screen\n= {"screen":"menu"}\nrand 0.5\n= {"queued":1}\n')
        self.assertEqual((status, output), (0, ""))

    def test_scenarios_that_must_fail(self):
        cases = [
            ("a wrong value", 'screen\n= {"screen":"Bar"}\n', "'screen' differs"),
            ("a reply too few", 'screen\n= {"screen":"menu"}\n= {"ok":true}\n', "no reply"),
            ("a reply too many", 'screen\nscreen\n= {"screen":"menu"}\n', "printed more than expected"),
            ("a wrong status", '~ status 3\nscreen\n= {"screen":"menu"}\n', "ended with status 0, expected 3"),
            ("an expected line that is not JSON", "screen\n= screen menu\n", "is not JSON"),
        ]
        for what, text, why in cases:
            with self.subTest(what):
                status, output = run_scenario_text(text)
                self.assertNotEqual(status, 0)
                self.assertIn(why, output)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    DRIVER = sys.argv.pop(1)
    unittest.main()
