// The game's message boxes: a modal dialog titled "Varnok" with one OK, one at a time
// in the order the game shows them. Esc closes nothing, as in the window.

function keepOpenOnEscape(dialog) {
  dialog.addEventListener('cancel', (event) => event.preventDefault());
  dialog.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') event.preventDefault();
  });
}

export class MessageBox {
  constructor(dialog) {
    this.dialog = dialog;
    this.text = dialog.querySelector('#message-text');
    this.queue = Promise.resolve();
    keepOpenOnEscape(dialog);
  }

  // Resolves when the player has pressed OK.
  show(message) {
    const shown = this.queue.then(() => this.open(message));
    this.queue = shown;
    return shown;
  }

  open(message) {
    return new Promise((resolve) => {
      this.text.textContent = message;
      this.dialog.addEventListener('close', () => resolve(), { once: true });
      this.dialog.showModal();
      this.dialog.querySelector('button').focus();
    });
  }
}

// A question with two answers; resolves true for the first. Escape answers the second.
export function ask(dialog, question) {
  return new Promise((resolve) => {
    dialog.querySelector('p').textContent = question;
    dialog.returnValue = '';
    dialog.addEventListener('close', () => resolve(dialog.returnValue === 'yes'), { once: true });
    dialog.showModal();
    dialog.querySelector('button[value="no"]').focus();
  });
}
