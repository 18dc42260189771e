// Draws the visible form with page elements, as the desktop window draws it with
// widgets, and brings them up to date after every event by touching only what changed.

import { FACES } from './faces.js';
import { fitTexts } from './text_fit.js';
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

function makeElement(control, handlers) {
  switch (control.kind) {
    case 'button': {
      const button = document.createElement('button');
      button.type = 'button';
      button.append(textSpan());
      button.addEventListener('click', () => handlers.click(control.name));
      return { box: button, focus: button, caption: button.firstChild };
    }
    case 'option': {
      const box = document.createElement('label');
      const radio = document.createElement('input');
      radio.type = 'radio';
      radio.name = `${control.container || 'window'}-options`;
      radio.addEventListener('change', () => radio.checked && handlers.select(control.name));
      box.append(radio, textSpan());
      return { box, focus: radio, caption: box.lastChild };
    }
    case 'textbox': {
      if (control.multiLine) {
        const area = document.createElement('textarea');
        area.spellcheck = false;
        area.addEventListener('input', () => handlers.type(control.name, area));
        return { box: area, focus: area, caption: null };
      }
      const input = document.createElement('input');
      input.type = 'text';
      input.spellcheck = false;
      input.autocomplete = 'off';
      // Reached by the keyboard, a line box offers its whole text for retyping.
      input.addEventListener('focus', () => pointing || input.select());
      input.addEventListener('input', () => handlers.type(control.name, input));
      return { box: input, focus: input, caption: null };
    }
    case 'frame': {
      const frame = document.createElement('fieldset');
      const legend = document.createElement('legend');
      legend.append(textSpan());
      frame.append(legend);
      return { box: frame, focus: null, caption: legend.firstChild };
    }
    case 'shape':
      return { box: document.createElement('div'), focus: null, caption: null };
    default: {
      const label = document.createElement('div');
      label.append(textSpan());
      return { box: label, focus: null, caption: label.firstChild };
    }
  }
}

function textSpan() {
  const span = document.createElement('span');
  span.className = 'caption';
  return span;
}

// What each field of a control's row does to its element; each runs only when the
// field changed since the last drawing.
const FIELD_SETTERS = {
  left: (d, c) => (d.box.style.left = pixels(c.left)),
  top: (d, c) => (d.box.style.top = pixels(c.top)),
  width: (d, c) => (d.box.style.width = pixels(c.width)),
  height: (d, c) => (d.box.style.height = pixels(c.height)),
  visible: (d, c) => (d.box.hidden = !c.visible),
  enabled: (d, c) => {
    if (d.focus || d.box.tagName === 'FIELDSET') (d.focus ?? d.box).disabled = !c.enabled;
    d.box.classList.toggle('disabled', !c.enabled);
  },
  checked: (d, c) => {
    if (c.kind === 'option') d.focus.checked = c.checked;
  },
  text: (d, c) => {
    if (d.caption) d.caption.textContent = c.text;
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
      drawn.said.textContent = control.spoken;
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
  constructor(root, handlers) {
    this.root = root;
    this.handlers = handlers;
    this.screen = null;
    this.drawn = new Map();
    this.tabOrder = [];
    // For each frame shown as a panel, the control that had the focus as it opened.
    this.openers = new Map();
    root.addEventListener('click', (event) => {
      const cut = event.pointerType === 'touch' && event.target.closest?.('.elided');
      if (cut && this.root.contains(cut)) this.handlers.whole(cut.title);
    });
  }

  // Draws the form; returns true when it is another screen than the one drawn before.
  show(form) {
    const fresh = form.screen !== this.screen;
    if (fresh) this.build(form);
    else this.sync(form);
    return fresh;
  }

  build(form) {
    this.root.replaceChildren();
    this.drawn.clear();
    this.screen = form.screen;
    this.root.dataset.screen = form.screen;
    for (const control of form.controls) {
      const drawn = makeElement(control, this.handlers);
      drawn.row = {};
      drawn.box.classList.add('control', control.kind);
      drawn.box.dataset.name = control.name;
      if (control.kind === 'textbox' && control.multiLine) drawn.box.classList.add('log');
      const parent = control.container ? this.drawn.get(control.container)?.box : this.root;
      (parent ?? this.root).append(drawn.box);
      this.drawn.set(control.name, drawn);
    }
    this.tabOrder = form.tabOrder;
    this.openers.clear();
    this.order(form.tabOrder);
    this.sync(form);
  }

  // Tab follows the designed order: positive indexes, in that order, so the page's own
  // buttons beside the window come after the game's last control, and Tab goes on out of
  // the page from there as anywhere on the web: the window is no ring of its own. The
  // options of a group share the index of its first, so the browser makes the group one
  // stop and the arrows move within it.
  order(tabOrder) {
    const groupIndex = new Map();
    tabOrder.forEach((name, index) => {
      const drawn = this.drawn.get(name);
      if (!drawn?.focus) return;
      const group = drawn.focus.type === 'radio' ? drawn.focus.name : null;
      if (group && !groupIndex.has(group)) groupIndex.set(group, index + 1);
      drawn.focus.tabIndex = group ? groupIndex.get(group) : index + 1;
    });
    for (const drawn of this.drawn.values()) {
      if (drawn.focus && !tabOrder.includes(drawn.box.dataset.name)) drawn.focus.tabIndex = -1;
    }
  }

  sync(form) {
    const focused = document.activeElement;
    const framesShown = new Map();
    for (const [name, drawn] of this.drawn) if (drawn.row.kind === 'frame') framesShown.set(name, !drawn.box.hidden);
    this.apply(form);
    for (const [name, wasShown] of framesShown) {
      const shown = !this.drawn.get(name).box.hidden;
      if (shown && !wasShown) this.openers.set(name, focused);
    }
    if (this.root.contains(focused) && !canFocus(focused)) this.refocus(focused);
    this.placeTargets();
  }

  // A touch screen's targets for the small controls, placed again as the screen or its
  // scale changes.
  placeTargets() {
    placeTouchTargets(this.root, this.drawn.values());
  }

  // The focus lost to a control hidden or disabled goes where the window sends it: back to
  // the opener of the panel that closed round it, else to the next control in Tab order.
  refocus(lost) {
    const panel = [...this.openers.keys()].find((name) => this.drawn.get(name).box.contains(lost));
    const opener = panel && this.openers.get(panel);
    if (opener && this.root.contains(opener) && canFocus(opener)) {
      opener.focus();
      return;
    }
    const name = lost.closest('[data-name]')?.dataset.name;
    const at = this.tabOrder.indexOf(name);
    for (let step = 1; step <= this.tabOrder.length; step++) {
      const next = this.drawn.get(this.tabOrder[(at + step) % this.tabOrder.length])?.focus;
      if (next && canFocus(next)) {
        next.focus();
        return;
      }
    }
  }

  apply(form) {
    const refit = new Set();
    for (const control of form.controls) {
      const drawn = this.drawn.get(control.name);
      if (!drawn) continue;
      let changed = false;
      // An option the player moved while the game would not take it goes back.
      if (control.kind === 'option' && drawn.focus.checked !== control.checked) drawn.focus.checked = control.checked;
      for (const [field, set] of SETTERS) {
        if (drawn.row[field] === control[field]) continue;
        set(drawn, control);
        changed = true;
      }
      if (changed) {
        const frameShown = control.kind === 'frame' && control.visible && !drawn.row.visible;
        drawn.row = { ...control };
        refit.add(drawn);
        // Captions inside a frame that was hidden could not be measured until now.
        if (frameShown) for (const inner of this.drawn.values()) if (drawn.box.contains(inner.box)) refit.add(inner);
      }
    }
    fitTexts([...refit].filter((drawn) => drawn.caption));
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
