// No text is shown cut: a caption that does not fit its box is drawn as far as whole
// lines go, ended with "…", and its whole text goes to the tooltip. A caption is
// measured once per text, face and box size: a fight tells the same few texts again and
// again, and measuring makes the page lay out. What is new in one update is measured
// together, so the page lays out once for them all, not once per caption.

const fitKey = ({ row }) => [row.kind, row.width, row.height, row.face, row.points, row.bold, row.text].join('\u0001');

// The fits measured so far, by what decides them. The page keeps one for all its views:
// a screen shown again is a new view (each fight is), and tells the same texts.
export class TextFits {
  constructor() {
    this.fits = new Map();
  }

  // The zoom that fits a small screen rounds lines otherwise: measured again after it.
  forget() {
    this.fits.clear();
  }

  fit(items) {
    const unknown = [];
    for (const item of items) {
      const fit = this.fits.get(fitKey(item));
      if (fit) show(item, fit);
      else unknown.push(item);
    }
    if (unknown.length > 0) measure(unknown).forEach((fit, item) => this.fits.set(fitKey(item), fit));
  }
}

// One layout: beside each line box a copy of its caption, unseen, clamped to a line,
// gives a line's height (as the face spaces it, as the window's labels do); the caption
// itself, left as it is drawn, gives the whole text's height and whether a word is wider
// than the box. A caption that fits is not clamped at all: restyled, it would be laid
// out and painted again for nothing (a caption the page's HTML drew, for one).
// Returns the fits of the boxes shown, by item.
function measure(items) {
  const shown = items.filter(({ box }) => box.offsetParent !== null || box.getClientRects().length > 0);
  const lines = shown.map(({ caption, row }) => (row.kind === 'frame' ? null : lineOf(caption)));
  const fitted = shown.map(({ box, caption, row }, i) => {
    const wide = caption.scrollWidth > caption.clientWidth + 1;
    if (row.kind === 'frame') return { clamp: '', cut: wide };
    const lineHeight = lines[i].offsetHeight;
    const needed = Math.round(caption.scrollHeight / lineHeight);
    const room = Math.max(1, Math.floor((box.clientHeight + 0.5) / lineHeight));
    const cut = wide || needed > room;
    return { clamp: cut ? String(room) : '', cut };
  });
  for (const line of lines) line?.remove();
  const measured = new Map();
  shown.forEach((item, i) => {
    measured.set(item, fitted[i]);
    show(item, fitted[i]);
  });
  return measured;
}

// A copy of the caption beside it, out of the flow and unseen, one line high.
function lineOf(caption) {
  const line = caption.cloneNode(true);
  Object.assign(line.style, { position: 'absolute', visibility: 'hidden', webkitLineClamp: '1' });
  caption.after(line);
  return line;
}

function show({ box, caption, row }, fit) {
  if (caption.style.webkitLineClamp !== fit.clamp) caption.style.webkitLineClamp = fit.clamp;
  markCut(box, row, fit.cut);
}

function markCut(box, control, cut) {
  if (cut) box.title = control.text;
  else box.removeAttribute('title');
  box.classList.toggle('elided', cut);
}
