// No text is shown cut: a caption that does not fit its box is drawn as far as whole
// lines go, ended with "…", and its whole text goes to the tooltip.

export function fitText(box, caption, control) {
  if (box.hidden) return;
  if (control.kind === 'frame') {
    markCut(box, control, caption.scrollWidth > caption.clientWidth + 1);
    return;
  }
  // Lines as the face spaces them, as the window's labels do: one line's height measured.
  caption.style.webkitLineClamp = '1';
  const lineHeight = caption.offsetHeight;
  caption.style.webkitLineClamp = '';
  const needed = Math.round(caption.offsetHeight / lineHeight);
  const lines = Math.max(1, Math.floor((box.clientHeight + 0.5) / lineHeight));
  caption.style.webkitLineClamp = String(lines);
  const cut = needed > lines || caption.scrollWidth > caption.clientWidth + 1;
  markCut(box, control, cut);
}

function markCut(box, control, cut) {
  if (cut) box.title = control.text;
  else box.removeAttribute('title');
  box.classList.toggle('elided', cut);
}
