// What the page shows while the game loads, and what failed when it does not: the
// window's frame at once with "Загрузка…" and its progress, then, should a file not
// arrive, which one in the page's words and "Повторить".

const CHECK_NETWORK = 'Проверьте подключение к сети и нажмите «Повторить».';

// A part of the game that did not arrive, named as the player is told of it.
class LoadFailure extends Error {
  constructor(what, cause) {
    super(what);
    this.what = what;
    this.cause = cause;
  }
}

// Fails with `what` when the promise does.
export function loaded(what, promise) {
  return promise.catch((error) => {
    throw new LoadFailure(what, error);
  });
}

export class Loading {
  // `parts`: how many parts the progress counts (a part may arrive in fractions).
  constructor(box, parts) {
    this.box = box;
    this.text = box.querySelector('#loading-text');
    this.progress = box.querySelector('#loading-progress');
    this.retry = box.querySelector('#retry');
    this.progress.max = parts;
    this.shares = new Map();
  }

  // How much of one part has arrived, 0 to 1.
  share(part, fraction) {
    this.shares.set(part, Math.min(1, Math.max(0, fraction)));
    let sum = 0;
    for (const value of this.shares.values()) sum += value;
    this.progress.value = sum;
  }

  // Shows what failed over the window, whatever it holds by then.
  fail(error) {
    const told =
      error instanceof LoadFailure
        ? `Не удалось загрузить ${error.what}. ${CHECK_NETWORK}`
        : `Игра остановилась из-за внутренней ошибки. Нажмите «Повторить», чтобы начать заново.`;
    this.text.textContent = told;
    this.progress.hidden = true;
    this.retry.hidden = false;
    document.body.classList.add('failed');
    const game = document.getElementById('game');
    game.removeAttribute('aria-busy');
    if (this.box.parentElement !== game) game.append(this.box);
    // The game's controls beneath take no keys now: "Повторить" does.
    this.retry.focus();
  }
}

// The page's style, which every script waits for before it runs: a sheet that did not
// arrive fails as a file does, and the frame is left with only what failed.
export function styleArrived(link) {
  // A refused sheet may still be there, empty: one that arrived has rules.
  if (link?.sheet?.cssRules.length) return Promise.resolve();
  document.body.classList.add('style-failed');
  return Promise.reject(new LoadFailure('оформление страницы (varnok.css)'));
}

// The module's WebAssembly, fetched by the page so that its progress is shown and its
// failure told; compiled as it arrives. Its progress counts against `size`, its bytes as
// built: a host that compresses it sends the length of what it sends, not of what the
// body decodes to.
export async function instantiateModule(imports, size, onProgress) {
  const response = await loaded('модуль игры (varnok.wasm)', fetchModule(size, onProgress));
  return loaded('модуль игры (varnok.wasm)', WebAssembly.instantiateStreaming(response, imports));
}

async function fetchModule(size, onProgress) {
  const response = await fetch('varnok.wasm', { credentials: 'same-origin' });
  if (!response.ok) throw new Error(`HTTP ${response.status}`);
  if (!response.body || !(size > 0)) return response;
  let received = 0;
  const counted = response.body.pipeThrough(
    new TransformStream({
      transform(chunk, controller) {
        received += chunk.byteLength;
        onProgress(received / size);
        controller.enqueue(chunk);
      },
    }),
  );
  return new Response(counted, { headers: { 'Content-Type': 'application/wasm' } });
}
