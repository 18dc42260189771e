// The page's start: the faces first (no text is ever drawn in another face), then the
// module with the page as its host, then the hub. Until then the window's frame says it
// is loading, and what did not arrive.

import { FormView, watchPointer } from './form_view.js';
import { TextFits } from './text_fit.js';
import { MessageBox, ask } from './message_box.js';
import { PageSaves, askToKeepOnce } from './page_saves.js';
import { download, readForCheck, refusal, replaceQuestion, textOf } from './save_file.js';
import { fitToViewport } from './fit.js';
import { watchForUpdates } from './updates.js';
import { FACE_LOADS } from './faces.js';
import { Loading, instantiateModule, loaded, styleArrived } from './loading.js';

const $ = (id) => document.getElementById(id);

// Why the browser would not keep the saves of an imported file.
const STORE_FAILURES = {
  quota: 'В хранилище браузера не хватает места.',
  refused: 'Браузер не даёт этому сайту сохранять данные (например, в приватном окне).',
};

// The answer to the player's action. A refusal (the game would not take it now) leaves
// the game as it was: said in the console, and the page draws the game as it stands. An
// answer that is no outcome is a fault.
function checked(json) {
  const outcome = JSON.parse(json);
  if (typeof outcome?.ok !== 'boolean') throw new Error(`the module answered ${json}`);
  if (!outcome.ok) console.warn('Varnok: the game did not take it:', outcome.error);
  return outcome;
}

// The screen the site's build drew into the page, for the view of that screen to take
// over; drawn for another, it goes.
function drawnView(screen) {
  const drawn = document.querySelector('#game > .view[inert]');
  if (drawn?.dataset.screen === screen) return drawn;
  drawn?.remove();
  return null;
}

class Page {
  constructor() {
    this.saves = new PageSaves();
    this.messages = new MessageBox($('message'));
    this.handlers = {
      click: (name) => this.guard(() => this.click(name)),
      select: (name) => this.guard(() => this.select(name)),
      type: (name, input) => this.guard(() => this.type(name, input)),
      // A touch screen has no tooltip: a cut text touched is shown whole.
      whole: (text) => this.toast(text),
    };
    // A view for each open screen, by its form's name, as the game tells of them; the
    // one shown is in the window.
    this.views = new Map();
    this.view = null;
    // The view last brought up to date with the module's form: the module sends it only
    // what changed since; any other is sent the whole form.
    this.synced = null;
    this.fits = new TextFits();
    this.focusDue = false;
    this.game = null;
    this.busy = false;
    this.ended = false;
  }

  host() {
    return {
      showMessage: async (text) => {
        this.refresh();
        await this.messages.show(text);
      },
      screen: (event, name) => this.screen(event, name),
      exitGame: () => this.exit(),
      lockSaves: () => this.saves.lock(),
      unlockSaves: () => this.saves.unlock(),
      loadSaves: () => this.saves.load(),
      storeSaves: (text) => this.store(text),
    };
  }

  async start() {
    // The module compiles while the faces load; nothing is drawn before both are in.
    // The progress counts the faces, the module's script and its WebAssembly.
    const loading = (this.loading = new Loading($('loading'), FACE_LOADS.length + 2));
    await styleArrived(document.querySelector('link[rel="stylesheet"][href="varnok.css"]'));
    const faces = Promise.all(
      FACE_LOADS.map(({ font, what }, i) =>
        loaded(what, document.fonts.load(font, 'Varnok Вар')).then(() => loading.share(`face${i}`, 1)),
      ),
    );
    const { default: createVarnok, wasmBytes } = await loaded('сценарий игры (varnok.js)', import('./varnok.js'));
    loading.share('script', 1);
    let moduleFailed;
    const moduleFailure = new Promise((resolve, reject) => (moduleFailed = reject));
    const made = createVarnok({
      varnokHost: this.host(),
      instantiateWasm: (imports, receive) => {
        instantiateModule(imports, wasmBytes, (share) => loading.share('module', share))
          .then(({ instance, module }) => receive(instance, module))
          .catch(moduleFailed);
        return {};
      },
      onAbort: () => moduleFailed(new Error('aborted')),
    });
    [this.game] = await Promise.all([Promise.race([made, moduleFailure]), faces]);
    moduleFailure.catch((error) => this.fail(error));
    await this.game.ccall('varnok_start', null, [], [], { async: true });
    // Shown first: a hidden page takes no focus.
    document.body.classList.add('ready');
    this.refresh();
    $('game').removeAttribute('aria-busy');
  }

  // The visible form, whole when `afresh`, else what changed since the last call.
  form(afresh) {
    const json = this.game.ccall('varnok_form_changes', 'string', ['number'], [afresh ? 1 : 0]);
    return json && json !== 'null' ? JSON.parse(json) : null;
  }

  // What the game tells of its screens: a screen shown gets its view, made the first
  // time, and the focus when it is next drawn; one hidden keeps its view out of the
  // window; one closed lets it go, and shows again as a new screen.
  screen(event, name) {
    let view = this.views.get(name);
    if (event === 'shown') {
      if (!view) this.views.set(name, (view = new FormView(this.handlers, this.fits, drawnView(name))));
      // Moved, a view already in the window would be drawn again.
      if (view.root.parentElement !== $('game')) $('game').append(view.root);
      this.view = view;
      this.synced = null;
      this.focusDue = true;
      return;
    }
    if (!view) return;
    if (event === 'hidden') {
      view.hide();
    } else {
      view.root.remove();
      this.views.delete(name);
    }
    if (this.view === view) this.view = null;
  }

  // Brings the shown screen's view up to date with its form; the focus goes where the
  // window gives it, once no box is over the page to keep it.
  refresh() {
    if (this.ended || !this.view) return;
    const form = this.form(this.view !== this.synced);
    // None between hiding one screen and showing the next; the form let go is sent whole
    // next time.
    if (!form || (this.view.screen !== null && form.screen !== this.view.screen)) {
      this.synced = null;
      return;
    }
    if (this.view.show(form)) $('loading')?.remove();
    this.synced = this.view;
    if (this.focusDue && !document.querySelector('dialog[open]')) {
      this.focusDue = false;
      this.view.focusReturn();
    }
    // Told again only when it changes: the title's text is replaced even by the same.
    const game = $('game');
    const caption = this.view.caption;
    if (document.title !== caption || game.getAttribute('aria-label') !== caption) {
      document.title = caption;
      game.setAttribute('aria-label', caption);
    }
  }

  async click(name) {
    if (this.busy || this.ended) return;
    this.busy = true;
    try {
      checked(await this.game.ccall('varnok_click', 'string', ['string'], [name], { async: true }));
    } finally {
      this.busy = false;
    }
    this.refresh();
  }

  select(name) {
    if (this.ended) return;
    checked(this.game.ccall('varnok_select', 'string', ['string'], [name]));
    this.refresh();
  }

  type(name, input) {
    if (this.ended) return;
    const kept = this.game.ccall('varnok_type', 'string', ['string', 'string'], [name, input.value]);
    if (typeof kept !== 'string') throw new Error(`the module kept ${kept}`);
    if (kept !== input.value) input.value = kept;
    this.refresh();
  }

  // "Выход": an installed app's window closes; a tab cannot close itself, so it says
  // the game is over and offers a new one.
  exit() {
    this.ended = true;
    if (window.matchMedia('(display-mode: standalone)').matches) window.close();
    $('stage').hidden = true;
    $('ended').hidden = false;
    document.title = 'Varnok';
  }

  async exportSaves() {
    const { text, error } = await this.saves.load();
    if (error) return this.tell('Сохранения в браузере не читаются.');
    if (text === null) return this.tell('Сохранений пока нет.');
    download(text);
  }

  async importSaves(file) {
    if (!this.game) return;
    const limit = this.game.ccall('varnok_saves_limit', 'number', [], []);
    if (!(Number.isInteger(limit) && limit > 0)) throw new Error(`the module gave the limit ${limit}`);
    let bytes;
    try {
      bytes = await readForCheck(file, limit);
    } catch {
      return this.tell(refusal(file.name, 'unreadable', limit));
    }
    const check = JSON.parse(
      this.game.ccall('varnok_check_saves', 'string', ['array', 'number'], [bytes, bytes.length]),
    );
    if (check?.ok === false) return this.tell(refusal(file.name, check.why, limit));
    if (check?.ok !== true) throw new Error(`the module checked the file as ${JSON.stringify(check)}`);
    const text = textOf(bytes);
    if (!(await ask($('confirm'), replaceQuestion(file.name, check.loadable)))) return;
    if (!(await this.saves.lock())) return this.tell('Сохранения заняты другой вкладкой. Попробуйте ещё раз.');
    try {
      const stored = await this.store(text);
      if (stored.ok) return this.tell('Сохранения загружены из файла.');
      this.tell(`Сохранения не заменены. ${STORE_FAILURES[stored.why]}`);
    } finally {
      this.saves.unlock();
    }
  }

  // What the player does: a throw from the module (a trap, an abort) or an answer it
  // should not give ends the game, told over the window.
  async guard(action) {
    try {
      await action();
    } catch (error) {
      this.fail(error);
    }
  }

  // The game stops where it stands: what failed is told over the window.
  fail(error) {
    console.error('Varnok stopped:', error);
    this.ended = true;
    this.loading.fail(error);
  }

  // A save kept; the first one asks the browser to keep the saves for good, without
  // holding the game up should the browser ask the player.
  async store(text) {
    const stored = await this.saves.store(text);
    if (stored.ok) {
      askToKeepOnce()
        .then(
          (refused) =>
            refused &&
            this.toast('Постоянное хранение не разрешено: при нехватке места браузер может удалить сохранения.'),
        )
        .catch((error) => console.warn('persistent storage:', error));
    }
    return stored;
  }

  // Said once, over the page for a while, taking no room from the game.
  toast(text) {
    const toast = $('toast');
    toast.textContent = text;
    toast.hidden = false;
    clearTimeout(this.toastTimer);
    this.toastTimer = setTimeout(() => (toast.hidden = true), 10000);
  }

  tell(text) {
    return this.messages.show(text);
  }

  notice(text, action) {
    const notice = $('notice');
    notice.replaceChildren(text);
    if (action) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = action.caption;
      button.addEventListener('click', action.run);
      notice.append(' ', button);
    }
    notice.hidden = false;
    this.refit?.();
  }
}

watchPointer();
const page = new Page();
$('export-saves').addEventListener('click', () => page.guard(() => page.exportSaves()));
$('import-saves').addEventListener('click', () => $('import-file').click());
$('import-file').addEventListener('change', async (event) => {
  const file = event.target.files[0];
  event.target.value = '';
  if (file) await page.guard(() => page.importSaves(file));
});
page.refit = fitToViewport($('fit'), $('game'), () => {
  page.fits.forget();
  page.view?.placeTargets();
});
document.documentElement.classList.add('fitted');
page.start().catch((error) => page.fail(error));
watchForUpdates((update) => page.notice('Есть новая версия игры.', { caption: 'Обновить', run: update }));
