// A stand-in for the game's module, for trying the page without the WebAssembly build:
// one fixed screen with a control of every kind, served through the module's calls.
// A click on "Сообщение" shows two message boxes and changes a label only after them,
// as a click of the game runs on after its boxes. Its limit of an imported file is not
// the game's, so that a page which assumed one would be seen to.

const SAVES_LIMIT = 64 << 10;

// How the next click fails, for the page's tests: as Emscripten's abort() (the page's
// onAbort told, then a throw), as a WebAssembly trap (a throw alone), or with an answer
// that is no outcome.
let failing = null;
export function failNextClick(how) {
  failing = how;
}

function fail(how, onAbort) {
  failing = null;
  if (how === 'abort') {
    onAbort?.('Aborted(stand-in)');
    throw new WebAssembly.RuntimeError('Aborted(stand-in)');
  }
  if (how === 'trap') throw new WebAssembly.RuntimeError('unreachable');
  return 'Готово';
}

const row = (fields) => ({
  text: '',
  container: '',
  visible: true,
  enabled: true,
  checked: false,
  face: null,
  points: 8.25,
  bold: false,
  foreground: null,
  background: null,
  align: 'left',
  maxLength: 0,
  multiLine: false,
  readOnly: false,
  border: true,
  spoken: fields.text ?? '',
  ...fields,
});

function makeForm() {
  return {
    screen: 'standin',
    caption: 'Пробный экран',
    tabOrder: ['Text1', 'Command1', 'Option1', 'Option2', 'Command2'],
    controls: [
      row({
        name: 'Label1',
        kind: 'label',
        text: 'Varnok: пробный экран',
        left: 480,
        top: 240,
        width: 5400,
        height: 420,
        face: 'comic',
        points: 14.25,
      }),
      row({ name: 'Label2', kind: 'label', text: 'Имя:', left: 480, top: 840, width: 900, height: 255, spoken: 'Имя' }),
      row({
        name: 'Text1',
        kind: 'textbox',
        text: 'Fighter',
        left: 1440,
        top: 780,
        width: 1935,
        height: 315,
        maxLength: 10,
        spoken: 'Имя',
      }),
      row({
        name: 'Label3',
        kind: 'label',
        text: '0',
        left: 480,
        top: 1320,
        width: 900,
        height: 255,
        spoken: 'Нажатий: 0',
      }),
      row({ name: 'Command1', kind: 'button', text: 'Сообщение', left: 1440, top: 1260, width: 1215, height: 375 }),
      row({ name: 'Frame1', kind: 'frame', text: 'Выбор', left: 3600, top: 1200, width: 2775, height: 1455 }),
      row({
        name: 'Option1',
        kind: 'option',
        text: 'Первый',
        left: 240,
        top: 360,
        width: 2000,
        height: 375,
        container: 'Frame1',
        checked: true,
      }),
      row({
        name: 'Option2',
        kind: 'option',
        text: 'Второй',
        left: 240,
        top: 840,
        width: 2000,
        height: 375,
        container: 'Frame1',
      }),
      row({ name: 'Shape1', kind: 'shape', left: 480, top: 2040, width: 1500, height: 255, background: '#ff0000' }),
      row({
        name: 'Text2',
        kind: 'textbox',
        text: 'Первая строка.',
        left: 480,
        top: 2880,
        width: 5760,
        height: 1335,
        multiLine: true,
        readOnly: true,
        spoken: 'Журнал',
      }),
      row({
        name: 'Label4',
        kind: 'label',
        text: 'Очень длинная подпись, которой не хватает места в своей рамке',
        left: 480,
        top: 4440,
        width: 1800,
        height: 255,
      }),
      row({ name: 'Command2', kind: 'button', text: 'Выход', left: 4800, top: 5040, width: 1335, height: 375 }),
    ],
  };
}

export default async function createVarnok({ varnokHost, onAbort }) {
  const form = makeForm();
  const find = (name) => form.controls.find((c) => c.name === name);
  let started = false;
  const calls = {
    varnok_start: () => {
      started = true;
      varnokHost.screen('shown', form.screen);
    },
    varnok_form: () => (started ? JSON.stringify(form) : 'null'),
    // Whole every time, as the module may send it.
    varnok_form_changes: () => calls.varnok_form(),
    varnok_click: async (name) => {
      if (failing) return fail(failing, onAbort);
      if (name === 'Command1') {
        await varnokHost.showMessage('Первое сообщение');
        await varnokHost.showMessage('Второе сообщение');
        const count = String(Number(find('Label3').text) + 1);
        find('Label3').text = count;
        find('Label3').spoken = `Нажатий: ${count}`;
        find('Text2').text += `\nНажатие ${count}.`;
      } else if (name === 'Command2') {
        varnokHost.exitGame();
      }
      return '{"ok":true}';
    },
    varnok_select: (name) => {
      for (const c of form.controls)
        if (c.kind === 'option' && c.container === find(name).container) c.checked = c.name === name;
      return '{"ok":true}';
    },
    varnok_type: (name, text) => {
      const box = find(name);
      box.text = [...text].slice(0, box.maxLength || undefined).join('');
      return box.text;
    },
    varnok_check_saves: (bytes, length) =>
      length > SAVES_LIMIT ? '{"ok":false,"why":"toolarge"}' : '{"ok":true,"loadable":1}',
    varnok_saves_limit: () => SAVES_LIMIT,
  };
  // What the tests ask of the page, as the tests' own module offers it; and a form of
  // the test's in the stand-in's place, drawn at the page's next call.
  let running = 0;
  globalThis.varnokTest = {
    get busy() {
      return running > 0;
    },
    form: () => (started ? structuredClone(form) : null),
    replaceForm: (next) => Object.assign(form, next),
  };
  return {
    ccall(name, returns, types, args, options) {
      const result = calls[name](...args);
      if (!options?.async) return result;
      running += 1;
      return Promise.resolve(result).finally(() => (running -= 1));
    },
  };
}
