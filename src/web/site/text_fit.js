// No text is shown cut: a caption that does not fit its box is drawn as far as whole
// lines go, ended with "…", and its whole text goes to the tooltip. A caption is
// measured once per text, face and box size: a fight tells the same few texts again and
// again, and measuring makes the page lay out. What is new in one update is measured
// together, so the page lays out twice, not twice per caption.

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

// Two layouts: one with every line box clamped to a line, which gives a line's height
// (as the face spaces it, as the window's labels do) and, below the clamp, the whole
// text's; one with the clamps set, which shows what is still too wide.
function measure(items) {
  const lineBoxes = items.filter(({ row }) => row.kind !== 'frame');
  for (const { caption } of lineBoxes) caption.style.webkitLineClamp = '1';
  const shown = items.filter(({ box }) => box.offsetParent !== null || box.getClientRects().length > 0);
  const lines = shown.filter(({ row }) => row.kind !== 'frame');
  const lineHeights = lines.map(({ caption }) => caption.offsetHeight);
  const needed = lines.map(({ caption }, i) => Math.round(caption.scrollHeight / lineHeights[i]));
  const room = lines.map(({ box }, i) => Math.max(1, Math.floor((box.clientHeight + 0.5) / lineHeights[i])));
  // A hidden box is measured when it shows.
  for (const { caption } of lineBoxes) caption.style.webkitLineClamp = '';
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
