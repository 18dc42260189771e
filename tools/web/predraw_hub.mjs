// Writes the page with the hub already in it: the form the player's module gives as the
// game starts (always the hub on a fresh sheet: saves load only when the player asks),
// drawn by the page's own view, so that a visitor sees the hub while the module is still
// on its way and the page takes these elements over once it answers. The hub stands in
// the page inert; its captions are fitted when the page takes it over.
// usage: node predraw_hub.mjs SITE_DIR PAGE_DIR OUT_HTML
// (SITE_DIR holds the player's varnok.js and varnok.wasm; PAGE_DIR the page's sources)
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { installDocument, outerHTML } from './html_dom.mjs';

// Where the page's HTML takes the hub.
const MARK = '<!--hub-->';

const [siteDir, pageDir, out] = process.argv.slice(2).map((arg) => path.resolve(arg));
if (!out) {
  console.error('usage: node predraw_hub.mjs SITE_DIR PAGE_DIR OUT_HTML');
  process.exit(2);
}

// The modules are ES modules named .js: node 18 reads them so only in a folder whose
// package says so, or by an .mjs name.
const scratch = mkdtempSync(path.join(os.tmpdir(), 'varnok-predraw-'));
process.on('exit', () => rmSync(scratch, { recursive: true, force: true }));
writeFileSync(path.join(scratch, 'package.json'), '{"type":"module"}\n');

async function hubForm() {
  // The module's node branch reaches for CommonJS names.
  globalThis.require = createRequire(import.meta.url);
  globalThis.__dirname = siteDir;
  copyFileSync(path.join(siteDir, 'varnok.js'), path.join(scratch, 'varnok.js'));
  const { default: createVarnok } = await import(pathToFileURL(path.join(scratch, 'varnok.js')));
  const asked = (what) => () => {
    throw new Error(`the game's start asked the page to ${what}: its first screen is not always the same`);
  };
  const shown = [];
  const game = await createVarnok({
    wasmBinary: readFileSync(path.join(siteDir, 'varnok.wasm')),
    varnokHost: {
      screen: (event, name) => shown.push(`${event} ${name}`),
      showMessage: asked('show a message'),
      exitGame: asked('end'),
      lockSaves: asked('lock the saves'),
      unlockSaves: asked('unlock the saves'),
      loadSaves: asked('load the saves'),
      storeSaves: asked('store the saves'),
    },
  });
  await game.ccall('varnok_start', null, [], [], { async: true });
  const form = JSON.parse(game.ccall('varnok_form', 'string', [], []));
  if (shown.join() !== `shown ${form.screen}`) throw new Error(`the start told of ${shown.join(', ')}`);
  return form;
}

async function drawn(form) {
  for (const file of readdirSync(pageDir).filter((name) => name.endsWith('.js'))) {
    copyFileSync(path.join(pageDir, file), path.join(scratch, file));
  }
  installDocument();
  const { FormView } = await import(pathToFileURL(path.join(scratch, 'form_view.js')));
  const { TextFits } = await import(pathToFileURL(path.join(scratch, 'text_fit.js')));
  const view = new FormView({}, new TextFits());
  view.show(form);
  view.root.setAttribute('inert', '');
  return outerHTML(view.root);
}

const page = readFileSync(path.join(pageDir, 'index.html'), 'utf8');
if (page.split(MARK).length !== 2) throw new Error(`${pageDir}/index.html should hold ${MARK} once`);
const hub = await drawn(await hubForm());
writeFileSync(out, page.replace(MARK, hub));
