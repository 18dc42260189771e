// Moving the saves to and from the desktop: the stored text downloaded as Varnok.conf,
// and a Varnok.conf checked by the game, confirmed by the player, then stored.

export const FILE_NAME = 'Varnok.conf';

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

// The file's text as the game's check is to see it: at most one character past the
// limit (a longer file is refused alike), and a NUL byte, which could not cross into the
// module inside a text, as another control character, still telling a binary file.
export async function readForCheck(file, limit) {
  const bytes = new Uint8Array(await file.slice(0, limit + 1).arrayBuffer());
  const text = new TextDecoder('utf-8').decode(bytes);
  return text.replaceAll('\0', '\x01');
}
