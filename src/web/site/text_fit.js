// No text is shown cut: a caption that does not fit its box is drawn as far as whole
// lines go, ended with "…", and its whole text goes to the tooltip. A caption is
// measured once per text, face and box size: a fight tells the same few texts again and
// again, and measuring makes the page lay out. What is new in one update is measured
// together, so the page lays out three times, not three times per caption.

const fits = new Map();
// The zoom that fits a small screen rounds lines otherwise: measured again after it.
window.addEventListener('resize', () => fits.clear());

const fitKey = ({ row }) =>
  [row.kind, row.width, row.height, row.face, row.points, row.bold, row.text].join('\u0001');

export function fitTexts(items) {
  const unknown = [];
  for (const item of items) {
    const fit = fits.get(fitKey(item));
    if (fit) show(item, fit);
    else unknown.push(item);
  }
  if (unknown.length > 0) measure(unknown);
}

function measure(items) {
  const shown = items.filter(({ box }) => box.offsetParent !== null || box.getClientRects().length > 0);
  const lines = shown.filter(({ row }) => row.kind !== 'frame');
  // Lines as the face spaces them, as the window's labels do: one line's height measured.
  for (const { caption } of lines) caption.style.webkitLineClamp = '1';
  const lineHeights = lines.map(({ caption }) => caption.offsetHeight);
  for (const { caption } of lines) caption.style.webkitLineClamp = '';
  const needed = lines.map(({ caption }, i) => Math.round(caption.offsetHeight / lineHeights[i]));
  const room = lines.map(({ box }, i) => Math.max(1, Math.floor((box.clientHeight + 0.5) / lineHeights[i])));
  lines.forEach(({ caption }, i) => (caption.style.webkitLineClamp = String(room[i])));
  shown.forEach((item) => {
    const i = lines.indexOf(item);
    const wide = item.caption.scrollWidth > item.caption.clientWidth + 1;
    const fit = i < 0 ? { clamp: '', cut: wide } : { clamp: String(room[i]), cut: wide || needed[i] > room[i] };
    fits.set(fitKey(item), fit);
    markCut(item.box, item.row, fit.cut);
  });
}

function show({ box, caption, row }, fit) {
  caption.style.webkitLineClamp = fit.clamp;
  markCut(box, row, fit.cut);
}

function markCut(box, control, cut) {
  if (cut) box.title = control.text;
  else box.removeAttribute('title');
  box.classList.toggle('elided', cut);
}
