// On a small screen the game is scaled to the viewport, in either orientation; CSS zoom
// lays text out again at the new size, so it stays crisp at any pixel ratio. A large
// screen shows the window at its own size. Held upright on a touch screen, the window
// fills the width at the top and the page's own buttons sit below it at a thumb's size;
// otherwise the window and its buttons are scaled together. While a text box has the
// focus and only the height shrinks (an on-screen keyboard opened), nothing is scaled
// again, which would make the text clip: the box is kept in view instead.

export function fitToViewport(content, game, fitted) {
  let fittedWidth = null;
  const refit = () => {
    const viewport = window.visualViewport ?? { width: window.innerWidth, height: window.innerHeight };
    if (typing(game) && viewport.width === fittedWidth) {
      document.activeElement.scrollIntoView({ block: 'nearest', inline: 'nearest' });
      return;
    }
    fittedWidth = viewport.width;
    content.style.zoom = '';
    game.style.zoom = '';
    const upright = isTouch() && viewport.height > viewport.width;
    document.body.classList.toggle('upright', upright);
    const needed = content.getBoundingClientRect();
    if (upright) {
      const below = needed.height - game.getBoundingClientRect().height;
      const scale = Math.min(viewport.width / game.offsetWidth, (viewport.height - below) / game.offsetHeight);
      game.style.zoom = zoomOf(scale);
    } else {
      const scale = Math.min(viewport.width / needed.width, viewport.height / needed.height);
      content.style.zoom = scale < 1 || isTouch() ? zoomOf(scale) : '';
    }
    fitted();
  };
  refit();
  window.addEventListener('resize', refit);
  window.addEventListener('orientationchange', refit);
  window.visualViewport?.addEventListener('resize', refit);
  return refit;
}

const zoomOf = (scale) => String(Math.floor(scale * 1000) / 1000);

function isTouch() {
  return window.matchMedia('(pointer: coarse)').matches;
}

function typing(game) {
  const focused = document.activeElement;
  return !!focused && game.contains(focused) && focused.matches('input[type=text], textarea:not([readonly])');
}
