// The module as the page uses it, under node with a page of the test's own: clicks that
// wait on the page's message box, the saves kept as INI text in the page's storage.
// usage: node module_test.mjs SITE_DIR
import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';

const site = path.resolve(process.argv[2] ?? '.');
// The module's node branch reaches for CommonJS names.
globalThis.require = createRequire(import.meta.url);
globalThis.__dirname = site;
// The modules are ES modules named .js in folders that do not say so: node 18 reads
// one as such only by an .mjs name, so each is imported from a copy named so.
const copyDir = mkdtempSync(path.join(os.tmpdir(), 'varnok-module-'));
process.on('exit', () => rmSync(copyDir, { recursive: true, force: true }));
const importModule = (file, name) => {
  const copy = path.join(copyDir, `${name}.mjs`);
  copyFileSync(file, copy);
  return import(copy);
};
const { default: createVarnok } = await importModule(path.join(site, 'varnok.js'), 'varnok');
const wasmBinary = readFileSync(path.join(site, 'varnok.wasm'));

// A failed save names its cause, the desktop's message with the page's cause.
const saveFailed = (why) => `Не удалось сохранить игру: ${why}. Ваш боец остаётся в игре, но в слот он не записан.`;
const NO_SPACE = saveFailed('в хранилище браузера не хватает места');
const NOT_WRITABLE = saveFailed('браузер не даёт этому сайту сохранять данные (например, в приватном окне)');
const NOT_READ = saveFailed('сохранения в браузере не читаются, и игра их не тронет');
const UNREADABLE = 'Сохранения в браузере не читаются. Слоты показаны пустыми, а сами сохранения игра не тронет.';

// A page: saves in a variable, every call recorded, a message box answered at once
// unless the test holds it.
class Page {
  constructor(text = null) {
    this.text = text;
    this.calls = [];
    this.locked = false;
    this.storeAnswer = { ok: true };
    this.loadAnswer = null;
    this.holdMessages = false;
    this.pending = [];
  }
  host() {
    return {
      showMessage: (text) => {
        this.calls.push(['message', text, this.game.form()]);
        if (!this.holdMessages) return Promise.resolve();
        return new Promise((ok) => this.pending.push(ok));
      },
      screen: (event, name) => this.calls.push(['screen', event, name]),
      exitGame: () => this.calls.push(['exit']),
      lockSaves: async () => {
        assert.equal(this.locked, false, 'the lock is taken twice');
        this.locked = true;
        this.calls.push(['lock']);
        return true;
      },
      unlockSaves: () => {
        this.locked = false;
        this.calls.push(['unlock']);
      },
      loadSaves: async () => {
        this.calls.push(['load', this.locked]);
        return this.loadAnswer ?? { text: this.text };
      },
      storeSaves: async (text) => {
        this.calls.push(['store', this.locked]);
        if (this.storeAnswer.ok) this.text = text;
        return this.storeAnswer;
      },
    };
  }
  messages() {
    return this.calls.filter((c) => c[0] === 'message').map((c) => c[1]);
  }
}

async function start(page) {
  const module = await createVarnok({ varnokHost: page.host(), wasmBinary });
  const game = {
    form: () => JSON.parse(module.ccall('varnok_form', 'string', [], [])),
    click: async (name) =>
      JSON.parse(await module.ccall('varnok_click', 'string', ['string'], [name], { async: true })),
    type: (name, text) => module.ccall('varnok_type', 'string', ['string', 'string'], [name, text]),
    control: (name) => game.form().controls.find((c) => c.name === name),
    failure: () => module.ccall('varnok_store_failure', 'string', [], []),
    module,
  };
  page.game = game;
  await module.ccall('varnok_start', null, [], [], { async: true });
  return game;
}

async function saveTo(game, slotButton) {
  assert.deepEqual(await game.click('Command6'), { ok: true });
  assert.deepEqual(await game.click(slotButton), { ok: true });
}

test('the hub as the page draws it', async () => {
  const game = await start(new Page());
  const form = game.form();
  assert.equal(form.screen, 'menu');
  assert.equal(form.caption, 'Меню');
  assert.equal(form.tabOrder[0], 'plname');
  const name = game.control('plname');
  assert.equal(name.kind, 'textbox');
  assert.equal(name.maxLength, 20);
  assert.deepEqual([name.left, name.top, name.width, name.height], [1560, 1200, 1935, 285]);
  assert.notEqual(name.spoken, '', 'the name box is named by its label');
  assert.equal(game.control('Command3').text, 'Выход');
  assert.equal(name.face, null);
  assert.equal(name.points, 8.25);
  // Typing keeps at most the box's limit, as in the window.
  assert.equal(game.type('plname', 'Ф'.repeat(25)), 'Ф'.repeat(20));
  // What JSON must escape reaches the page as typed.
  const awkward = 'a"b\\c\x01\tд/';
  assert.equal(game.type('plname', awkward), awkward);
  assert.equal(game.control('plname').text, awkward);
});

// The browser tests try the page on a stand-in module: its rows must carry exactly the
// fields the game's rows carry, or the page is tried on a form it is never given.
test('the stand-in module writes the fields the game writes', async () => {
  const game = await start(new Page());
  const fields = (control) => Object.keys(control).sort();
  const standinFile = new URL('../web/standin/varnok.js', import.meta.url);
  const { default: createStandin } = await importModule(standinFile, 'standin');
  const standin = await createStandin({ varnokHost: { screen: () => {} } });
  standin.ccall('varnok_start', null, [], []);
  const rows = JSON.parse(standin.ccall('varnok_form', 'string', [], [])).controls;
  const want = fields(game.form().controls[0]);
  for (const row of [...game.form().controls, ...rows]) assert.deepEqual(fields(row), want, row.name);
});

// What the page gets after each click, laid over what it had, is the whole form; a row is
// sent only when it differs, and another screen comes whole.
test('the changes since the last answer make the whole form', async () => {
  const game = await start(new Page());
  const changes = (afresh) => JSON.parse(game.module.ccall('varnok_form_changes', 'string', ['number'], [afresh]));
  let held = changes(1);
  assert.deepEqual(held, game.form());
  let partial = 0;
  const clicks = ['Command7', 'Command7', 'Command5', 'Command2', 'Command3', 'Command2', 'Command1', 'Command4'];
  for (const name of [...clicks, 'Command2', 'Command1', 'Command1', 'Command1']) {
    await game.click(name);
    const answer = changes(0);
    const whole = game.form();
    if (answer.controls) {
      assert.notEqual(answer.screen, held.screen, `${name}: sent whole on the same screen`);
      held = answer;
    } else {
      partial += 1;
      assert.equal(answer.screen, held.screen, name);
      assert.deepEqual(
        Object.keys(answer).sort(),
        ['caption', 'changed', 'screen', 'tabOrder'].filter((key) => key in answer),
      );
      held = { ...held, ...answer, controls: [...held.controls] };
      delete held.changed;
      for (const row of answer.changed) {
        const at = held.controls.findIndex((c) => c.name === row.name);
        assert.notDeepEqual(row, held.controls[at], `${name}: ${row.name} sent unchanged`);
        held.controls[at] = row;
      }
    }
    assert.deepEqual(held, whole, name);
  }
  assert.ok(partial >= 6, `only ${partial} answers were changes`);
  // Asked afresh, the whole form again; then nothing changed since.
  assert.deepEqual(changes(1), game.form());
  assert.deepEqual(changes(0).changed, []);
});

test('the page is told of every screen shown, hidden and closed, in order', async () => {
  const page = new Page();
  const game = await start(page);
  const screens = () => page.calls.filter((c) => c[0] === 'screen').map((c) => `${c[1]} ${c[2]}`);
  assert.deepEqual(screens(), ['shown menu']);
  await game.click('Command5');
  assert.equal(game.form().screen, 'Centre');
  await game.click('Command1');
  assert.equal(game.form().screen, 'menu');
  assert.deepEqual(screens(), [
    'shown menu',
    'hidden menu',
    'shown Centre',
    'hidden Centre',
    'shown menu',
    'closed Centre',
  ]);
});

test('a click runs on after the message box is answered, and only then', async () => {
  const page = new Page();
  page.loadAnswer = { text: null, error: 'unreadable' };
  page.holdMessages = true;
  const game = await start(page);
  let ended = false;
  const click = game.click('Command7').then((done) => {
    ended = true;
    return done;
  });
  await new Promise((later) => setTimeout(later, 20));
  assert.deepEqual(page.messages(), [UNREADABLE]);
  assert.equal(ended, false, 'the click ended before OK');
  // Beneath the box: the panel already open, as in the window.
  const beneath = page.calls.find((c) => c[0] === 'message')[2];
  const panel = beneath.controls.find((c) => c.name === 'Frame2');
  assert.equal(panel.visible, true);
  assert.equal(panel.text, 'Загрузить');
  // The page reads the form while the box is up, at once.
  assert.equal(game.form().controls.find((c) => c.name === 'Frame2').visible, true);
  // Nothing else is done while the box is up; a box typed into keeps its text.
  assert.equal((await game.click('Command6')).ok, false);
  assert.equal(game.type('plname', 'Петя'), 'Fighter');
  page.pending.shift()();
  assert.deepEqual(await click, { ok: true });
  assert.equal((await game.click('Command8')).ok, true);
});

test('saving one slot leaves every byte of the other and of lines edited by hand', async () => {
  const kept = '; kept by hand\n[save1]\nname = Вася\nstr=5\nodd line without equals\n\n';
  const page = new Page(kept);
  const game = await start(page);
  game.type('plname', 'Петя');
  await saveTo(game, 'Command9');
  assert.deepEqual(page.messages(), []);
  assert.ok(page.text.startsWith(kept), page.text);
  assert.match(page.text.slice(kept.length), /^\[save2\]\nname=Петя\n/);
  // The slot panel shows both, read from the stored text.
  await game.click('Command7');
  assert.equal(game.control('Command8').text, 'Вася');
  assert.equal(game.control('Command9').text, 'Петя');
});

test('every change is made under the lock, on the saves as stored then', async () => {
  const page = new Page();
  const game = await start(page);
  await game.click('Command6');
  // Another tab saves while the panel is open.
  page.text = '[save2]\nname=Другой\n';
  page.calls = [];
  await game.click('Command8');
  assert.deepEqual(
    page.calls.map((c) => c.join(' ')),
    ['lock', 'load true', 'store true', 'unlock'],
  );
  assert.match(page.text, /\[save2\]\nname=Другой\n/);
  assert.match(page.text, /\[save1\]\nname=Fighter\n/);
});

test('a save the page cannot keep is told with its cause and loses nothing', async (t) => {
  for (const [answer, cause, told] of [
    [{ ok: false, why: 'quota' }, 'quota', NO_SPACE],
    [{ ok: false, why: 'refused' }, 'refused', NOT_WRITABLE],
  ]) {
    await t.test(cause, async () => {
      const before = '[save1]\nname=Вася\n';
      const page = new Page(before);
      page.storeAnswer = answer;
      const game = await start(page);
      game.type('plname', 'Петя');
      await saveTo(game, 'Command9');
      assert.deepEqual(page.messages(), [told]);
      assert.equal(game.failure(), cause);
      assert.equal(page.text, before);
      assert.equal(game.control('Frame2').visible, true, 'the panel stays open to try again');
      assert.equal(game.control('plname').text, 'Петя');
      // Nothing is shown as saved that was not.
      await game.click('Command7');
      assert.equal(game.control('Command9').text, '-none-');
      assert.equal(page.locked, false);
    });
  }
});

test('saves that cannot be read are told, shown empty, and never replaced', async () => {
  const page = new Page('[save1]\nname=Вася\n');
  page.loadAnswer = { text: null, error: 'unreadable' };
  const game = await start(page);
  await game.click('Command7');
  assert.equal(game.control('Command8').text, '-none-');
  await saveTo(game, 'Command8');
  assert.deepEqual(page.messages(), [UNREADABLE, UNREADABLE, NOT_READ]);
  assert.equal(page.calls.filter((c) => c[0] === 'store').length, 0);
  assert.equal(game.failure(), 'unreadable');
});

test('a damaged text is read as far as it goes and saved over without losing its damage', async () => {
  const damaged = 'garbage [[[ ==\n[save1]\nname=Вася\nstr=5\nno equals here\n[save2\nheals="7\n';
  const page = new Page(damaged);
  const game = await start(page);
  await game.click('Command7');
  assert.equal(game.control('Command8').text, 'Вася');
  await game.click('Command8');
  assert.equal(game.control('plname').text, 'Вася');
  await saveTo(game, 'Command8');
  assert.deepEqual(page.messages(), []);
  assert.ok(page.text.includes('garbage [[[ ==\n'), page.text);
  assert.ok(page.text.includes('no equals here\n'), page.text);
});

test('an imported file is taken only when it is a save the game reads', async (t) => {
  const game = await start(new Page());
  const check = (bytes) =>
    JSON.parse(game.module.ccall('varnok_check_saves', 'string', ['array', 'number'], [bytes, bytes.length]));
  const utf8 = (text) => new TextEncoder().encode(text);
  const limit = game.module.ccall('varnok_saves_limit', 'number', [], []);
  const cases = [
    ['a save of the desktop', utf8('[save1]\nname=Вася\r\nstr=5\n'), { ok: true, loadable: 1 }],
    ['both slots', utf8('[save1]\nname=А\n[save2]\nname=Б\n'), { ok: true, loadable: 2 }],
    ['slots without a fighter', utf8('[save1]\nname=-none-\n[save2]\nstr=3\n'), { ok: true, loadable: 0 }],
    ['damaged, a slot still read', utf8('[save1]\nname=Вася\n[save2\nname\n'), { ok: true, loadable: 1 }],
    ['an empty file', utf8(''), { ok: false, why: 'empty' }],
    ['text that is no save', utf8('hello\tworld\n'), { ok: false, why: 'noslots' }],
    ['another section only', utf8('[save3]\nname=Вася\n'), { ok: false, why: 'noslots' }],
    ['damaged, nothing read', utf8('[save1]\nname Вася\nstr\n'), { ok: false, why: 'damaged' }],
    [
      'Windows-1251',
      Uint8Array.from([...utf8('[save1]\nname='), 0xc2, 0xe0, 0xf1, 0xff, 0x0a]),
      { ok: false, why: 'notutf8' },
    ],
    ['binary', utf8('\x7fELF\x02\x01\x01'), { ok: false, why: 'nottext' }],
    ['a NUL byte', Uint8Array.from([...utf8('[save1]\nname=a'), 0, 0x0a]), { ok: false, why: 'nottext' }],
    ['at the limit', utf8('[save1]\nname=x\n;' + 'x'.repeat(limit - 17) + '\n'), { ok: true, loadable: 1 }],
    ['over the limit', utf8('[save1]\nname=x\n' + 'x'.repeat(limit)), { ok: false, why: 'toolarge' }],
  ];
  for (const [name, bytes, answer] of cases) {
    await t.test(name, () => assert.deepEqual(check(bytes), answer));
  }
});

test('queued draws are taken first, and a bad one queues none', async (t) => {
  const game = await start(new Page());
  const queue = (text) => game.module.ccall('varnok_queue_draws', 'number', ['string'], [text]);
  for (const [text, count] of [
    ['0.5 0.25', 2],
    ['', 0],
    ['  0  0.999 ', 2],
    ['0.5 1', -1],
    ['abc', -1],
    ['-0.1', -1],
  ]) {
    await t.test(JSON.stringify(text), () => assert.equal(queue(text), count));
  }
});

test('"Выход" ends the game: the page is told, and no click is taken after', async () => {
  const page = new Page();
  const game = await start(page);
  assert.deepEqual(await game.click('Command3'), { ok: true });
  assert.deepEqual(
    page.calls.filter((c) => c[0] === 'exit'),
    [['exit']],
  );
  assert.equal((await game.click('Command6')).ok, false);
});
