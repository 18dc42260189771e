"""NEWS.md as the build reads it: what it makes of a well-formed file (the changelog,
the AppStream releases, the notes), and the line it names for each fault that stops the
configure."""

import os
import pathlib
import subprocess
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
CMAKE = os.environ.get('CMAKE', 'cmake')

HEAD = '# What changed\n\nAny words at all, ## and - included, above the first version.\n\n'
GOOD = HEAD + '''## 1.10 (2027-02-01)

- Saves kept; none lost [even] when the disk is full & the lock is
  held by <another> game.

- One more.
## 1.9.2 (2027-02-01)

- The first.
'''


def render(text):
    with tempfile.TemporaryDirectory() as folder:
        news = pathlib.Path(folder) / 'NEWS.md'
        news.write_text(text, encoding='utf-8')
        run = subprocess.run([CMAKE, f'-DVARNOK_NEWS_FILE={news}', f'-DOUT={folder}', '-P',
                              str(HERE / 'render_news.cmake')], capture_output=True, text=True)
        made = {name: (pathlib.Path(folder) / name).read_text(encoding='utf-8')
                for name in ('changelog', 'releases.xml', 'notes.md', 'version') if run.returncode == 0}
        return run, made


class News(unittest.TestCase):
    def test_a_well_formed_file_makes_the_changelog_the_releases_and_the_notes(self):
        run, made = render(GOOD)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(made['version'], '1.10 2027-02-01')
        self.assertEqual(made['changelog'], '''varnok (1.10) stable; urgency=medium

  * Saves kept; none lost [even] when the disk is full & the lock is
    held by <another> game.
  * One more.

 -- A Maintainer <a@example.org>  Mon, 01 Feb 2027 00:00:00 +0000

varnok (1.9.2) stable; urgency=medium

  * The first.

 -- A Maintainer <a@example.org>  Mon, 01 Feb 2027 00:00:00 +0000
''')
        self.assertEqual(made['releases.xml'], '''    <release version="1.10" date="2027-02-01">
      <description>
        <ul>
          <li>Saves kept; none lost [even] when the disk is full &amp; the lock is held by &lt;another&gt; game.</li>
          <li>One more.</li>
        </ul>
      </description>
    </release>
    <release version="1.9.2" date="2027-02-01">
      <description>
        <ul>
          <li>The first.</li>
        </ul>
      </description>
    </release>''')
        self.assertEqual(made['notes.md'], '''# Varnok 1.10 (2027-02-01)

- Saves kept; none lost [even] when the disk is full & the lock is
  held by <another> game.
- One more.
''')

    def test_each_fault_stops_with_its_line_and_cause(self):
        one = '## 1.0 (2026-12-22)\n\n- A change.\n'
        cases = [
            ('no date', HEAD + '## 1.1\n\n- A change.\n', ':5:', 'a version\'s heading is'),
            ('a date in words', HEAD + '## 1.1 (22 December 2026)\n- A change.\n', ':5:', 'heading is'),
            ('no such day', HEAD + '## 1.1 (2026-02-30)\n- A change.\n', ':5:', 'no such date'),
            ('newer below', HEAD + one + '## 1.1 (2026-12-01)\n- A change.\n', ':8:', 'not older than 1.0'),
            ('the same twice', HEAD + one + one, ':8:', 'not older than 1.0'),
            ('dated later below', HEAD + '## 1.1 (2026-12-01)\n- A change.\n' + one, ':7:',
             'dated after 1.1 (2026-12-01)'),
            ('a section without a change', HEAD + '## 1.1 (2026-12-23)\n\n' + one, '', 'version 1.1 lists no change'),
            ('a line of prose', HEAD + one + 'More words.\n', ':8:', 'neither a change'),
            ('a continuation after a blank line', HEAD + one + '\n  more\n', ':9:', 'neither a change'),
            ('a line too long', HEAD + one + '- ' + 'x' * 77 + '\n', ':8:', 'longer than 78 characters'),
            ('no version', HEAD, '', 'no version'),
        ]
        for name, text, line, cause in cases:
            with self.subTest(name):
                run, _ = render(text)
                self.assertNotEqual(run.returncode, 0)
                self.assertIn(f'NEWS.md{line}', run.stderr)
                self.assertIn(cause, ' '.join(run.stderr.split()))

    def test_the_trees_own_file_reads(self):
        run, _ = render((HERE.parents[1] / 'NEWS.md').read_text(encoding='utf-8'))
        self.assertEqual(run.returncode, 0, run.stderr)


if __name__ == '__main__':
    unittest.main()
