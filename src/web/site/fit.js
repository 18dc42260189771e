// On a small screen the whole page (the game window and its file buttons) is scaled to
// the viewport, in either orientation; CSS zoom lays text out again at the new size, so
// it stays crisp at any pixel ratio. A large screen shows the window at its own size.

export function fitToViewport(content) {
  const refit = () => {
    content.style.zoom = '';
    const needed = content.getBoundingClientRect();
    const viewport = window.visualViewport ?? { width: window.innerWidth, height: window.innerHeight };
    const scale = Math.min(viewport.width / needed.width, viewport.height / needed.height);
    content.style.zoom = scale < 1 || isTouch() ? String(Math.floor(scale * 1000) / 1000) : '';
  };
  refit();
  window.addEventListener('resize', refit);
  window.addEventListener('orientationchange', refit);
  window.visualViewport?.addEventListener('resize', refit);
  return refit;
}

function isTouch() {
  return window.matchMedia('(pointer: coarse)').matches;
}
