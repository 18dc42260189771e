// Just enough of a document for the page's view to draw a form under node, and the drawing
// written out as HTML: every property the view sets is kept as the attribute (or text)
// that gives the same element when a browser reads the HTML back. Nothing is laid out,
// so nothing measures as shown. What the view does not use throws, so that a change to
// the view that needs more of a document fails the build instead of drawing wrongly.

const VOID = new Set(['input']);
const kebab = (name) => name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`).replace(/^webkit-/, '-webkit-');
const escapeText = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const escapeAttribute = (text) => escapeText(text).replace(/"/g, '&quot;');

class Text {
  constructor(data) {
    this.data = data;
    this.parentElement = null;
  }
  html() {
    return escapeText(this.data);
  }
}

// An attribute that is there or not.
const flag = (attribute) => ({
  get() {
    return this.hasAttribute(attribute);
  },
  set(on) {
    if (on) this.setAttribute(attribute, '');
    else this.removeAttribute(attribute);
  },
});
// An attribute that holds the property's value as text.
const reflected = (attribute) => ({
  get() {
    return this.getAttribute(attribute) ?? '';
  },
  set(value) {
    this.setAttribute(attribute, String(value));
  },
});

class Element {
  constructor(tag) {
    this.tagName = tag.toUpperCase();
    this.attributes = new Map();
    this.childNodes = [];
    this.parentElement = null;
    this.offsetParent = null;
    const declarations = new Map();
    const writeStyle = () => {
      const text = [...declarations].map(([name, value]) => `${name}: ${value};`).join(' ');
      if (text) this.attributes.set('style', text);
      else this.attributes.delete('style');
    };
    this.style = new Proxy(
      {},
      {
        get: (_, name) => declarations.get(kebab(String(name))) ?? '',
        set: (_, name, value) => {
          if (value === '' || value === null) declarations.delete(kebab(String(name)));
          else declarations.set(kebab(String(name)), String(value));
          writeStyle();
          return true;
        },
      },
    );
    this.dataset = new Proxy(
      {},
      {
        get: (_, name) => this.getAttribute(`data-${kebab(String(name))}`) ?? undefined,
        set: (_, name, value) => {
          this.setAttribute(`data-${kebab(String(name))}`, String(value));
          return true;
        },
      },
    );
    const classes = () => (this.getAttribute('class') ?? '').split(' ').filter(Boolean);
    const setClasses = (list) => this.setAttribute('class', list.join(' '));
    this.classList = {
      add: (...names) => setClasses([...new Set([...classes(), ...names])]),
      remove: (...names) => setClasses(classes().filter((c) => !names.includes(c))),
      contains: (name) => classes().includes(name),
      toggle: (name, force = !classes().includes(name)) => {
        if (force) this.classList.add(name);
        else this.classList.remove(name);
        return force;
      },
    };
  }

  getAttribute(name) {
    return this.attributes.has(name) ? this.attributes.get(name) : null;
  }
  setAttribute(name, value) {
    this.attributes.set(name, String(value));
  }
  removeAttribute(name) {
    this.attributes.delete(name);
  }
  hasAttribute(name) {
    return this.attributes.has(name);
  }

  // Nothing is laid out: every box measures as not shown, and is measured in the page.
  getClientRects() {
    return [];
  }

  addEventListener() {}

  get firstChild() {
    return this.childNodes[0] ?? null;
  }
  get lastChild() {
    return this.childNodes.at(-1) ?? null;
  }
  get children() {
    return this.childNodes.filter((node) => node instanceof Element);
  }
  append(...nodes) {
    for (const node of nodes) {
      const child = typeof node === 'string' ? new Text(node) : node;
      child.parentElement?.removeChild(child);
      child.parentElement = this;
      this.childNodes.push(child);
    }
  }
  appendChild(node) {
    this.append(node);
    return node;
  }
  removeChild(node) {
    this.childNodes = this.childNodes.filter((child) => child !== node);
    node.parentElement = null;
  }
  remove() {
    this.parentElement?.removeChild(this);
  }
  replaceChildren(...nodes) {
    for (const child of [...this.childNodes]) this.removeChild(child);
    this.append(...nodes);
  }
  contains(node) {
    for (let up = node; up; up = up.parentElement) if (up === this) return true;
    return false;
  }
  // The one query the view makes of its root: its children of a class.
  querySelectorAll(selector) {
    const only = /^:scope > \.([\w-]+)$/.exec(selector);
    if (!only) throw new Error(`html_dom: no query ${selector}`);
    return this.children.filter((child) => child.classList.contains(only[1]));
  }

  get textContent() {
    return this.childNodes.map((node) => (node instanceof Text ? node.data : node.textContent)).join('');
  }
  set textContent(text) {
    this.replaceChildren(...(text ? [String(text)] : []));
  }
  // A text box's text is what it starts with when read back.
  get value() {
    return this.tagName === 'TEXTAREA' ? this.textContent : (this.getAttribute('value') ?? '');
  }
  set value(text) {
    if (this.tagName === 'TEXTAREA') this.textContent = text;
    else this.setAttribute('value', text);
  }
  set tabIndex(index) {
    this.setAttribute('tabindex', String(index));
  }
  set maxLength(length) {
    this.setAttribute('maxlength', String(length));
  }
  set spellcheck(on) {
    this.setAttribute('spellcheck', String(on));
  }

  html() {
    const attributes = [...this.attributes].map(([name, value]) =>
      value === '' ? ` ${name}` : ` ${name}="${escapeAttribute(value)}"`,
    );
    const tag = this.tagName.toLowerCase();
    const open = `<${tag}${attributes.join('')}>`;
    if (VOID.has(tag)) return open;
    return `${open}${this.childNodes.map((node) => node.html()).join('')}</${tag}>`;
  }
}

for (const [property, attribute] of Object.entries({
  hidden: 'hidden',
  disabled: 'disabled',
  checked: 'checked',
  readOnly: 'readonly',
})) {
  Object.defineProperty(Element.prototype, property, flag(attribute));
}
for (const [property, attribute] of Object.entries({
  id: 'id',
  className: 'class',
  title: 'title',
  type: 'type',
  name: 'name',
  autocomplete: 'autocomplete',
})) {
  Object.defineProperty(Element.prototype, property, reflected(attribute));
}

// A document and a window in which nothing is focused and no pointer is coarse.
export function installDocument() {
  globalThis.document = {
    activeElement: null,
    createElement: (tag) => new Element(tag),
  };
  globalThis.window = { matchMedia: () => ({ matches: false }) };
}

export const outerHTML = (element) => element.html();
