"""What the page's module lets Asyncify instrument (tools/web/asyncify_list.py), on a
small module of the kinds of call the game makes: a wait reached directly, through a
virtual call of its signature, and not through one of another signature; a linker's
second copy of a name, whose "." emcc would read as a space, given as a pattern that
Binaryen's matcher holds. Tools from VARNOK_ASYNCIFY_LIST, VARNOK_WASM_AS and
VARNOK_WASM_DIS."""

import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.environ['VARNOK_ASYNCIFY_LIST']
sys.path.insert(0, str(pathlib.Path(SCRIPT).parent))
import asyncify_list  # noqa: E402

MODULE = r"""(module
 (type $one (func (param i32)))
 (import "env" "__asyncjs__wait" (func $wait (param i32)))
 (import "env" "tell" (func $tell (param i32)))
 (table 4 4 funcref)
 (elem (i32.const 1) $waits_virtually $tells_virtually)
 (func $waits (param $0 i32) (call $wait (local.get $0)))
 (func $waits_virtually (param $0 i32) (call $waits (local.get $0)))
 (func $tells_virtually (param $0 i32) (param $1 i32) (call $tell (local.get $0)))
 (func $calls_virtually (param $0 i32) (call_indirect (type $one) (local.get $0) (i32.const 1)))
 (func $calls_another_signature (param $0 i32)
  (call_indirect (param i32 i32) (local.get $0) (local.get $0) (i32.const 2)))
 (func $copy (param $0 i32) (call $tell (local.get $0)))
 (func $copy.1 (param $0 i32) (call $calls_virtually (local.get $0)))
 (export "a" (func $calls_another_signature))
 (export "b" (func $copy))
 (export "c" (func $copy.1))
)
"""
GLUE = 'function __asyncjs__wait(x) { return Asyncify.handleAsync(async () => x); }\n'


class WaitingFunctions(unittest.TestCase):
    def listed(self, glue=GLUE):
        with tempfile.TemporaryDirectory() as folder:
            folder = pathlib.Path(folder)
            (folder / 'm.wat').write_text(MODULE)
            (folder / 'glue.js').write_text(glue)
            subprocess.run([os.environ['VARNOK_WASM_AS'], '-g', folder / 'm.wat', '-o', folder / 'm.wasm'], check=True)
            done = subprocess.run([sys.executable, SCRIPT, os.environ['VARNOK_WASM_DIS'], folder / 'm.wasm',
                                   folder / 'glue.js', folder / 'list.txt'], capture_output=True, text=True)
            listed = (folder / 'list.txt').read_text().splitlines() if done.returncode == 0 else None
            return done, listed

    def test_the_functions_a_wait_can_be_under(self):
        done, listed = self.listed()
        self.assertEqual(done.returncode, 0, done.stderr)
        # "copy*" and not "copy*1": a "*" just past the whole name "copy" aborts Binaryen.
        self.assertEqual(listed, ['calls_virtually', 'copy*', 'waits', 'waits_virtually'])

    def test_no_waiting_import_is_an_error(self):
        for glue in ('function tell(x) {}\n', 'function __asyncjs__elsewhere(x) {}\n'):
            with self.subTest(glue=glue):
                done, listed = self.listed(glue)
                self.assertNotEqual(done.returncode, 0)
                self.assertIn('would not be instrumented', done.stderr)
                self.assertIsNone(listed)


class BinaryenMatcher(unittest.TestCase):
    def test_as_binaryen_matches_and_breaks(self):
        cases = [  # pattern, name, matched or None where Binaryen 108 aborts
            ('copy', 'copy', True),
            ('copy*', 'copy', True),
            ('copy*', 'copy.1', True),
            ('copy*1', 'copy.1', True),
            ('copy*1', 'copy', None),
            ('copy*1', 'cop', False),
            ('f(int*)', 'f(int*)', True),
            ('f(int*)', 'g(int*)', False),
        ]
        for pattern, name, matched in cases:
            with self.subTest(pattern=pattern, name=name):
                if matched is None:
                    self.assertRaises(asyncify_list.MatcherBreaks, asyncify_list.binaryen_match, pattern, name)
                else:
                    self.assertIs(asyncify_list.binaryen_match(pattern, name), matched)


if __name__ == '__main__':
    unittest.main()
