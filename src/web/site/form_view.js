// Draws the visible form with page elements, as the desktop window draws it with
// widgets, and brings them up to date after every event by touching only what changed.

import { FACES } from './faces.js';
import { placeTouchTargets } from './touch_targets.js';

const TWIPS_PER_PIXEL = 15;
const DEFAULT_POINTS = 8.25;

const pixels = (twips) => `${twips / TWIPS_PER_PIXEL}px`;
const fontPixels = (points) => Math.round((points * 96) / 72);

// Whether the focus about to move comes from a pointer rather than the keyboard, once
// the page watches for it.
let pointing = false;
export function watchPointer() {
  window.addEventListener('pointerdown', () => (pointing = true), true);
  window.addEventListener('pointerup', () => setTimeout(() => (pointing = false)), true);
}

function fontOf(control) {
  const family = `"${FACES[control.face] ?? FACES.sans}"`;
  const points = control.face ? control.points : DEFAULT_POINTS;
  return { family, size: fontPixels(points), weight: control.face && control.bold ? 700 : 400 };
}

// A control's element, as its kind is drawn; `box` when the page's HTML holds it already.
function makeElement(control, handlers, box = newBox(control)) {
  const drawn = partsOf(box, control);
  listen(drawn, control, handlers);
  return drawn;
}

function newBox(control) {
  switch (control.kind) {
    case 'button': {
      const button = document.createElement('button');
      button.type = 'button';
      button.append(textSpan());
      return button;
    }
    case 'option': {
      const box = document.createElement('label');
      const radio = document.createElement('input');
      radio.type = 'radio';
      radio.name = `${control.container || 'window'}-options`;
      box.append(radio, textSpan());
      return box;
    }
    case 'textbox': {
      const input = document.createElement(control.multiLine ? 'textarea' : 'input');
      input.spellcheck = false;
      if (control.multiLine) return input;
      input.type = 'text';
      input.autocomplete = 'off';
      return input;
    }
    case 'frame': {
      const frame = document.createElement('fieldset');
      const legend = document.createElement('legend');
      legend.append(textSpan());
      frame.append(legend);
      return frame;
    }
    case 'shape':
      return document.createElement('div');
    default: {
      const label = document.createElement('div');
      label.append(textSpan());
      return label;
    }
  }
}

// Where in a control's element the focus, the caption and a label's spoken text are.
function partsOf(box, control) {
  switch (control.kind) {
    case 'button':
      return { box, focus: box, caption: box.firstChild };
    case 'option':
      return { box, focus: box.firstChild, caption: box.lastChild };
    case 'textbox':
      return { box, focus: box, caption: null };
    case 'frame':
      return { box, focus: null, caption: box.firstChild.firstChild };
    case 'shape':
      return { box, focus: null, caption: null };
    default:
      return { box, focus: null, caption: box.firstChild, said: box.children[1] ?? null };
  }
}

function listen({ focus }, control, handlers) {
  switch (control.kind) {
    case 'button':
      focus.addEventListener('click', () => handlers.click(control.name));
      break;
    case 'option':
      focus.addEventListener('change', () => focus.checked && handlers.select(control.name));
      break;
    case 'textbox':
      // Reached by the keyboard, a line box offers its whole text for retyping.
      if (!control.multiLine) focus.addEventListener('focus', () => pointing || focus.select());
      focus.addEventListener('input', () => handlers.type(control.name, focus));
      break;
  }
}

// A caption's text changed in place: its node kept, so the browser lays out that text
// alone, not a node taken out and another put in.
function setText(caption, text) {
  const node = caption.firstChild;
  if (node && node.nodeType === Node.TEXT_NODE && !node.nextSibling) node.data = text;
  else caption.textContent = text;
}

function textSpan() {
  const span = document.createElement('span');
  span.className = 'caption';
  return span;
}

// What each field of a control's row does to its element; each runs only when the
// field changed since the last drawing. Every control is a child of the view's root, so
// that the document's order can be the Tab order: a control in a frame is placed, shown
// and enabled as its frame is.
const FIELD_SETTERS = {
  left: (d, c) => (d.box.style.left = pixels(c.left + originOf(d.parent).left)),
  top: (d, c) => (d.box.style.top = pixels(c.top + originOf(d.parent).top)),
  width: (d, c) => (d.box.style.width = pixels(c.width)),
  height: (d, c) => (d.box.style.height = pixels(c.height)),
  visible: (d, c) => (d.box.hidden = !c.visible || !!d.parent?.box.hidden),
  enabled: (d, c) => {
    d.enabled = c.enabled && (d.parent?.enabled ?? true);
    if (d.focus || d.box.tagName === 'FIELDSET') (d.focus ?? d.box).disabled = !d.enabled;
    d.box.classList.toggle('disabled', !d.enabled);
  },
  checked: (d, c) => {
    if (c.kind === 'option') d.focus.checked = c.checked;
  },
  text: (d, c) => {
    // A caption the page's HTML drew keeps its text, painted already.
    if (d.caption) {
      if (d.caption.textContent !== c.text) setText(d.caption, c.text);
    }
    // A log keeps its scroll while its text stays; an input keeps its caret while
    // the game keeps what was typed.
    else if (d.focus && d.focus.value !== c.text) d.focus.value = c.text;
  },
  face: (d, c) => setFont(d, c),
  points: (d, c) => setFont(d, c),
  bold: (d, c) => setFont(d, c),
  foreground: (d, c) => (d.box.style.color = c.foreground ?? ''),
  background: (d, c) => {
    if (c.kind === 'shape') d.box.style.backgroundColor = c.background ?? 'transparent';
    else d.box.style.backgroundColor = c.background ?? '';
  },
  align: (d, c) => (d.box.dataset.align = c.align),
  maxLength: (d, c) => {
    if (c.kind !== 'textbox' || c.multiLine) return;
    if (c.maxLength > 0) d.focus.maxLength = c.maxLength;
    else d.focus.removeAttribute('maxlength');
  },
  readOnly: (d, c) => {
    if (c.kind === 'textbox') d.focus.readOnly = c.readOnly;
  },
  border: (d, c) => d.box.classList.toggle('outlined', c.kind === 'shape' && c.border),
  spoken: (d, c) => setSpoken(d, c),
};

const SETTERS = Object.entries(FIELD_SETTERS);
// What a control takes from its frame, set again whenever the frame's own changes.
const INHERITED = ['left', 'top', 'visible', 'enabled'];
// What moves a control or shows it, and so its touch target.
const PLACING = new Set(['left', 'top', 'width', 'height', 'visible']);

// Where a frame's inside begins in the window, in twips.
function originOf(frame) {
  let left = 0;
  let top = 0;
  for (let d = frame; d; d = d.parent) {
    left += d.row.left;
    top += d.row.top;
  }
  return { left, top };
}

function setFont(drawn, control) {
  const font = fontOf(control);
  const style = drawn.box.style;
  style.fontFamily = font.family;
  style.fontSize = `${font.size}px`;
  style.fontWeight = String(font.weight);
}

// The accessible name is the spoken one; the visible text already says it when the two
// are alike. A label takes no name (its role is none that does), so what it says is real
// text, unseen, and the caption beside it is left unread.
function setSpoken(drawn, control) {
  const shown = drawn.caption ? control.text : '';
  const differs = !!control.spoken && control.spoken !== shown;
  if (control.kind === 'label') {
    if (differs) {
      drawn.caption.setAttribute('aria-hidden', 'true');
      drawn.said ??= drawn.box.appendChild(Object.assign(document.createElement('span'), { className: 'said' }));
      if (drawn.said.textContent !== control.spoken) drawn.said.textContent = control.spoken;
    } else if (drawn.said) {
      drawn.caption.removeAttribute('aria-hidden');
      drawn.said.remove();
      drawn.said = null;
    }
    return;
  }
  const target = drawn.focus ?? drawn.box;
  if (differs) target.setAttribute('aria-label', control.spoken);
  else target.removeAttribute('aria-label');
}

export class FormView {
  // The view of one screen; its root is put in the window while the screen shows. Its
  // captions are fitted through `fits`, a TextFits. `drawn`: the view's root as the
  // page's HTML holds it, the screen already drawn in it.
  constructor(handlers, fits, drawn = null) {
    this.root = drawn ?? document.createElement('div');
    this.root.className = 'view';
    this.handlers = handlers;
    this.fits = fits;
    this.screen = null;
    this.caption = '';
    this.drawn = new Map();
    this.tabOrder = [];
    // For each frame shown as a panel, the control that had the focus as it opened.
    this.openers = new Map();
    // Where the focus was as the screen was hidden.
    this.kept = null;
    // Whether the touch targets stand where the controls are drawn now: the window may
    // have been scaled while the screen was hidden.
    this.placed = false;
    this.root.addEventListener('click', (event) => {
      const cut = event.pointerType === 'touch' && event.target.closest?.('.elided');
      if (cut && this.root.contains(cut)) this.handlers.whole(cut.title);
    });
  }

  // Draws the form, whole or as what changed since the last (its caption or Tab order
  // where they changed, and the controls that did, under `changed`); returns true when it
  // is drawn for the first time, which takes it whole.
  show(form) {
    const fresh = this.screen === null;
    if (form.caption !== undefined) this.caption = form.caption;
    if (fresh) this.build(form);
    else if (form.controls) this.sync(form.controls);
    else this.change(form);
    return fresh;
  }

  change({ tabOrder, changed }) {
    if (tabOrder) {
      this.tabOrder = tabOrder;
      this.order({ tabOrder, controls: [...this.drawn.values()].map((drawn) => drawn.row) });
    }
    this.sync(changed);
  }

  // Out of the window, whole, with where its focus was, until it shows again.
  hide() {
    const focused = document.activeElement;
    this.kept = this.root.contains(focused) ? focused : null;
    this.root.remove();
    this.placed = false;
  }

  // The focus as the screen shows: where it was as it was hidden, else (a new screen)
  // on its first control.
  focusReturn() {
    const kept = this.kept;
    this.kept = null;
    if (kept && this.root.contains(kept)) {
      if (canFocus(kept)) kept.focus();
      else this.refocus(kept);
      return;
    }
    this.focusFirst();
  }

  build(form) {
    const made = this.madeBefore(form);
    if (!made) this.root.replaceChildren();
    this.root.removeAttribute('inert');
    this.drawn.clear();
    this.screen = form.screen;
    this.root.dataset.screen = form.screen;
    for (const control of form.controls) {
      const drawn = makeElement(control, this.handlers, made?.get(control.name));
      drawn.row = {};
      drawn.parent = this.drawn.get(control.container) ?? null;
      drawn.box.classList.add('control', control.kind);
      drawn.box.dataset.name = control.name;
      if (control.kind === 'textbox' && control.multiLine) drawn.box.classList.add('log');
      this.drawn.set(control.name, drawn);
    }
    this.stack(form);
    this.group(form);
    this.tabOrder = form.tabOrder;
    this.openers.clear();
    this.order(form);
    this.sync(form.controls);
  }

  // The elements the page's HTML drew for this form, by name, when they are its controls
  // one for one; they are taken over as they stand (no second set, nothing painted again)
  // and brought up to date with the form as it is.
  madeBefore(form) {
    const boxes = [...this.root.children];
    if (boxes.length !== form.controls.length || this.root.dataset.screen !== form.screen) return null;
    const made = new Map(boxes.map((box) => [box.dataset.name, box]));
    const matches = ({ name, kind }) => made.get(name)?.classList.contains(kind);
    return made.size === boxes.length && form.controls.every(matches) ? made : null;
  }

  // Drawn as the window draws its widgets: in the table's order, a frame's controls
  // over their frame and under what comes after it.
  stack(form) {
    let layer = 0;
    const place = (frame) => {
      for (const control of form.controls) {
        const drawn = this.drawn.get(control.name);
        if (drawn.parent !== frame) continue;
        drawn.box.style.zIndex = String(++layer);
        place(drawn);
      }
    };
    place(null);
  }

  // A frame still holds its controls for a screen reader, which reads them as a group
  // under its caption, though the document holds them beside it.
  group(form) {
    for (const control of form.controls) {
      const drawn = this.drawn.get(control.name);
      drawn.box.id = `${form.screen}-${control.name}`;
      if (drawn.parent) drawn.parent.owned = [...(drawn.parent.owned ?? []), drawn.box.id];
    }
    for (const drawn of this.drawn.values())
      if (drawn.owned) drawn.box.setAttribute('aria-owns', drawn.owned.join(' '));
  }

  // Tab follows the document's order, so the controls stand in the document in the
  // designed Tab order; Tab goes on from the last one to the page's own buttons and out
  // of the page as anywhere on the web: the window is no ring of its own. The options
  // of a group stand together, and the browser makes the group one stop. What Tab does
  // not stop at is read just before the stop that follows it in its frame, the nearest
  // in Tab order (a name before its box), a frame before its first stop.
  order(form) {
    const stops = new Map();
    form.tabOrder.forEach((name, index) => {
      if (this.drawn.get(name)?.focus && !stops.has(name)) stops.set(name, index);
    });
    // A control's own stop; a frame's is the first of its controls'.
    const stopOf = (control) => {
      let least = stops.get(control.name) ?? Infinity;
      if (control.kind !== 'frame') return least;
      const frame = this.drawn.get(control.name);
      for (const [name, drawn] of this.drawn)
        if (within(drawn, frame)) least = Math.min(least, stops.get(name) ?? Infinity);
      return least;
    };
    const keys = new Map();
    form.controls.forEach((control, index) => {
      if (stops.has(control.name)) return keys.set(control.name, [stops.get(control.name), 1, index]);
      let stop = stopOf(control);
      const parent = this.drawn.get(control.name).parent;
      if (stop === Infinity) {
        for (const next of form.controls.slice(index + 1)) {
          if (this.drawn.get(next.name).parent === parent) stop = Math.min(stop, stopOf(next));
        }
      }
      keys.set(control.name, [stop, 0, index]);
    });
    const before = (a, b) => {
      const [x, y] = [keys.get(a), keys.get(b)];
      return x[0] - y[0] || x[1] - y[1] || x[2] - y[2];
    };
    const names = form.controls.map((control) => control.name).sort(before);
    const boxes = names.map((name) => this.drawn.get(name).box);
    // Elements taken over stand in this order already: moved, they would be drawn again.
    const standing = [...this.root.children];
    if (boxes.some((box, i) => standing[i] !== box)) this.root.append(...boxes);
    for (const [name, drawn] of this.drawn) if (drawn.focus) drawn.focus.tabIndex = stops.has(name) ? 0 : -1;
  }

  // Brings the drawing up to the rows given, of the controls that changed or all.
  sync(rows) {
    const focused = document.activeElement;
    const framesShown = new Map();
    for (const [name, drawn] of this.drawn) if (drawn.row.kind === 'frame') framesShown.set(name, !drawn.box.hidden);
    const moved = this.apply(new Map(rows.map((row) => [row.name, row])));
    for (const [name, wasShown] of framesShown) {
      const shown = !this.drawn.get(name).box.hidden;
      if (shown && !wasShown) this.openers.set(name, focused);
    }
    if (this.root.contains(focused) && !canFocus(focused)) this.refocus(focused);
    if (moved || !this.placed) this.placeTargets();
  }

  // A touch screen's targets for the small controls, placed again as the screen or its
  // scale changes.
  placeTargets() {
    placeTouchTargets(this.root, this.drawn.values());
    this.placed = true;
  }

  // The focus lost to a control hidden or disabled goes where the window sends it: back to
  // the opener of the panel that closed round it, else to the next control in Tab order.
  refocus(lost) {
    const name = lost.closest('[data-name]')?.dataset.name;
    const panel = [...this.openers.keys()].find((frame) => within(this.drawn.get(name), this.drawn.get(frame)));
    const opener = panel && this.openers.get(panel);
    if (opener && this.root.contains(opener) && canFocus(opener)) {
      opener.focus();
      return;
    }
    const at = this.tabOrder.indexOf(name);
    for (let step = 1; step <= this.tabOrder.length; step++) {
      const next = this.drawn.get(this.tabOrder[(at + step) % this.tabOrder.length])?.focus;
      if (next && canFocus(next)) {
        next.focus();
        return;
      }
    }
  }

  // In design order, a frame before its controls: a control unchanged is set again as
  // far as its frame's change passes on to it.
  apply(rows) {
    const refit = new Set();
    // The frames whose place, showing or enabling changed, passed on to their controls.
    const passed = new Set();
    let moved = false;
    for (const [name, drawn] of this.drawn) {
      const row = rows.get(name);
      const fromFrame = passed.has(drawn.parent);
      const control = row ?? drawn.row;
      // An option the player moved while the game would not take it goes back.
      if (control.kind === 'option' && drawn.focus.checked !== control.checked) drawn.focus.checked = control.checked;
      if (!row && !fromFrame) continue;
      let changed = false;
      for (const [field, set] of SETTERS) {
        const inherited = INHERITED.includes(field);
        if (drawn.row[field] === control[field] && !(fromFrame && inherited)) continue;
        set(drawn, control);
        changed = true;
        if (inherited && control.kind === 'frame') passed.add(drawn);
        if (PLACING.has(field)) moved = true;
      }
      if (changed) {
        drawn.row = { ...control };
        // A caption in a frame that was hidden is measured as it shows.
        refit.add(drawn);
      }
    }
    this.fits.fit([...refit].filter((drawn) => drawn.caption));
    return moved;
  }

  // The controls Tab stops at now, in order; an option group is one stop.
  tabStops() {
    const stops = [];
    for (const name of this.tabOrder) {
      const target = this.drawn.get(name)?.focus;
      if (target && canFocus(target) && !stops.some((stop) => sameStop(stop, target))) stops.push(target);
    }
    return stops;
  }

  // The first control of the screen's Tab order that can take the focus.
  focusFirst() {
    const [first] = this.tabStops();
    first?.focus();
    return first ?? null;
  }

  element(name) {
    return this.drawn.get(name)?.box ?? null;
  }
}

// Whether a drawn control lies in the frame, at any depth.
function within(drawn, frame) {
  for (let up = drawn?.parent; up; up = up.parent) if (up === frame) return true;
  return false;
}

function sameStop(stop, element) {
  if (stop === element) return true;
  return stop.type === 'radio' && element?.type === 'radio' && stop.name === element.name;
}

function canFocus(element) {
  if (element.disabled || element.closest('[hidden]') || element.closest('fieldset:disabled')) return false;
  if (element.type === 'radio' && !element.checked) {
    const group = document.getElementsByName(element.name);
    if ([...group].some((radio) => radio.checked)) return false;
  }
  return true;
}
