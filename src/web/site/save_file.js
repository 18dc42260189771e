// Moving the saves to and from the desktop: the stored text downloaded as Varnok.conf,
// and a Varnok.conf checked by the game, confirmed by the player, then stored.

const FILE_NAME = 'Varnok.conf';

export function download(text) {
  const url = URL.createObjectURL(new Blob([text], { type: 'application/octet-stream' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = FILE_NAME;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

// The file's bytes as the game's check is to see them: at most one past the limit (a
// longer file is refused alike).
export async function readForCheck(file, limit) {
  return new Uint8Array(await file.slice(0, limit + 1).arrayBuffer());
}

// The text of bytes the check took, exactly: a leading byte-order mark stays, as the
// game would read it.
export function textOf(bytes) {
  return new TextDecoder('utf-8', { fatal: true, ignoreBOM: true }).decode(bytes);
}

// A size as the player reads it: in the largest unit that states it whole.
function sizeText(bytes) {
  if (bytes % (1 << 20) === 0) return `${bytes / (1 << 20)} МиБ`;
  if (bytes % (1 << 10) === 0) return `${bytes / (1 << 10)} КиБ`;
  return `${bytes} Б`;
}

// Why a file is not taken, as the page tells the player; `limit` in bytes, as the game
// gives it.
export function refusal(name, why, limit) {
  const reasons = {
    empty: 'он пуст',
    toolarge: `он больше ${sizeText(limit)}, а файл сохранений игры не бывает таким большим`,
    nottext: 'это не текстовый файл',
    notutf8: 'его текст не в кодировке UTF-8, а игра записывает сохранения только в ней',
    damaged: 'он повреждён, и ни один слот в нём не читается',
    noslots: 'в нём нет сохранений игры (разделов [save1] и [save2])',
    unreadable: 'браузер не смог его прочитать',
  };
  if (!Object.hasOwn(reasons, why)) throw new Error(`no reason ${why} to refuse a file`);
  return `Файл «${name}» не загружен: ${reasons[why]}. Сохранения в браузере не изменились.`;
}

// What the player is asked before the file replaces the saves; a file that loads as two
// empty slots says so.
export function replaceQuestion(name, loadable) {
  if (loadable > 0) return `Заменить сохранения в браузере сохранениями из файла «${name}»?`;
  return `В файле «${name}» оба слота пусты: загрузить из него будет нечего. Всё равно заменить ими сохранения в браузере?`;
}
