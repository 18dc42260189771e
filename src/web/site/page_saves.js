// The two save slots in the page: the INI text of the desktop's Varnok.conf under one
// key of localStorage. One synchronous setItem replaces the whole text at once, so a
// save is never half written, and every tab of the site sees the same text; the text is
// small (the game refuses more than its limit, a mebibyte), so IndexedDB would add only
// ceremony.
// A save holds the Web Lock "varnok-saves", so two tabs save one after the other.

const SAVES_KEY = 'varnok.saves';
const LOCK_NAME = 'varnok-saves';

export class PageSaves {
  constructor(storage = () => window.localStorage) {
    this.storage = storage;
    this.release = null;
  }

  lock() {
    if (!navigator.locks) return Promise.resolve(false);
    return new Promise((resolve) => {
      navigator.locks
        .request(LOCK_NAME, () => {
          resolve(true);
          return new Promise((release) => (this.release = release));
        })
        .catch(() => resolve(false));
    });
  }

  unlock() {
    const release = this.release;
    this.release = null;
    if (release) release();
  }

  async load() {
    try {
      return { text: this.storage().getItem(SAVES_KEY) };
    } catch {
      return { text: null, error: 'unreadable' };
    }
  }

  async store(text) {
    let storage;
    try {
      storage = this.storage();
    } catch {
      return { ok: false, why: 'refused' };
    }
    try {
      storage.setItem(SAVES_KEY, text);
    } catch (error) {
      return { ok: false, why: isQuota(error) ? 'quota' : 'refused' };
    }
    // Told as done only when it reads back as written.
    return storage.getItem(SAVES_KEY) === text ? { ok: true } : { ok: false, why: 'refused' };
  }
}

function isQuota(error) {
  return error?.name === 'QuotaExceededError' || error?.code === 22;
}

// Asks the browser once, on the first save (a browser may put the question to the
// player, and before a save there is nothing to keep), to keep the site's storage.
// Resolves true only when it was asked now and would not: that is told once.
const ASKED_KEY = 'varnok.persist-asked';

export async function askToKeepOnce() {
  if (!navigator.storage?.persist) return false;
  if (window.localStorage.getItem(ASKED_KEY)) return false;
  window.localStorage.setItem(ASKED_KEY, '1');
  if (await navigator.storage.persisted()) return false;
  return !(await navigator.storage.persist());
}
