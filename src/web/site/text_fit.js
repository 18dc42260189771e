// No text is shown cut: a caption that does not fit its box is drawn as far as whole
// lines go, ended with "…", and its whole text goes to the tooltip. All the captions of
// one update are measured together, so the page lays out three times, not three times
// per caption.

export function fitTexts(items) {
  const shown = items.filter(({ box }) => box.offsetParent !== null || box.getClientRects().length > 0);
  const lines = shown.filter(({ row }) => row.kind !== 'frame');
  // Lines as the face spaces them, as the window's labels do: one line's height measured.
  for (const { caption } of lines) caption.style.webkitLineClamp = '1';
  const lineHeights = lines.map(({ caption }) => caption.offsetHeight);
  for (const { caption } of lines) caption.style.webkitLineClamp = '';
  const needed = lines.map(({ caption }, i) => Math.round(caption.offsetHeight / lineHeights[i]));
  const room = lines.map(({ box }, i) => Math.max(1, Math.floor((box.clientHeight + 0.5) / lineHeights[i])));
  lines.forEach(({ caption }, i) => (caption.style.webkitLineClamp = String(room[i])));
  const cut = shown.map(({ caption, row }) => {
    const i = lines.findIndex((item) => item.caption === caption);
    const wide = caption.scrollWidth > caption.clientWidth + 1;
    return row.kind === 'frame' ? wide : wide || needed[i] > room[i];
  });
  shown.forEach(({ box, row }, i) => markCut(box, row, cut[i]));
}

function markCut(box, control, cut) {
  if (cut) box.title = control.text;
  else box.removeAttribute('title');
  box.classList.toggle('elided', cut);
}
