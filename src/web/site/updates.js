// The service worker keeps the whole site for offline play; a new version waits until
// the player takes it, then the page reloads on it.

export function watchForUpdates(offer) {
  if (!('serviceWorker' in navigator)) return;
  // The first worker taking the page over is no new version: only a replacement reloads.
  const updating = !!navigator.serviceWorker.controller;
  let reloading = false;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (!updating || reloading) return;
    reloading = true;
    window.location.reload();
  });
  navigator.serviceWorker
    .register('sw.js')
    .then((registration) => {
      const offerWaiting = () => {
        if (registration.waiting && navigator.serviceWorker.controller) {
          offer(() => registration.waiting?.postMessage({ type: 'skip-waiting' }));
        }
      };
      offerWaiting();
      registration.addEventListener('updatefound', () => {
        const incoming = registration.installing;
        incoming?.addEventListener('statechange', () => incoming.state === 'installed' && offerWaiting());
      });
    })
    // Without its worker the game still plays, only not offline: said where a web
    // engineer looks, since the player has nothing to do about it.
    .catch((error) =>
      console.warn('Varnok: the service worker is not registered, so the game will not play offline:', error),
    );
}
