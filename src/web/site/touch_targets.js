// On a touch screen a small control keeps its drawn place but is given a larger target:
// at least 24 x 24 CSS pixels round its middle, as far as its neighbours leave room (two
// small neighbours share the gap between them, a large one keeps all of its own box).
// The targets lie over the window and hand a touch on to their control.

const MIN = 24;

export function placeTouchTargets(root, drawn) {
  for (const old of root.querySelectorAll(':scope > .touch-target')) old.remove();
  if (!window.matchMedia('(pointer: coarse)').matches) return;
  const frame = root.getBoundingClientRect();
  const scale = frame.width / root.offsetWidth;
  if (!(scale > 0)) return;
  const controls = [];
  for (const item of drawn) {
    if (!item.focus || !item.box.checkVisibility()) continue;
    const r = item.box.getBoundingClientRect();
    controls.push({ item, drawnRect: r, small: r.width < MIN || r.height < MIN });
  }
  for (const one of controls) {
    if (!one.small) continue;
    const target = placed(one, controls, frame);
    const element = document.createElement('div');
    element.className = 'touch-target';
    element.dataset.for = one.item.box.dataset.name;
    Object.assign(element.style, {
      left: `${(target.left - frame.left) / scale}px`,
      top: `${(target.top - frame.top) / scale}px`,
      width: `${(target.right - target.left) / scale}px`,
      height: `${(target.bottom - target.top) / scale}px`,
    });
    const { focus } = one.item;
    element.addEventListener('click', () =>
      focus.matches('input[type=text], textarea') ? focus.focus() : focus.click(),
    );
    root.append(element);
  }
}

const rectOf = (r) => ({ left: r.left, top: r.top, right: r.right, bottom: r.bottom });

// The box grown round its middle to the least size.
function grown(r) {
  const width = Math.max(r.width, MIN);
  const height = Math.max(r.height, MIN);
  const x = (r.left + r.right) / 2;
  const y = (r.top + r.bottom) / 2;
  return { left: x - width / 2, right: x + width / 2, top: y - height / 2, bottom: y + height / 2 };
}

const meet = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

// A small control's target: grown to the least size, each side held back by the window's
// edge and by each neighbour it would reach (across the wider gap between their drawn
// boxes: to the gap's middle when both are small, else to the other's edge), and moved
// away from a held side as far as the other side allows.
function placed(one, controls, frame) {
  const r = one.drawnRect;
  const want = grown(r);
  const limit = rectOf(frame);
  for (const other of controls) {
    if (other === one) continue;
    const o = other.drawnRect;
    if (!meet(want, other.small ? grown(o) : o)) continue;
    const gapX = Math.max(o.left - r.right, r.left - o.right);
    const gapY = Math.max(o.top - r.bottom, r.top - o.bottom);
    if (gapX >= gapY) {
      if (r.right <= o.left) limit.right = Math.min(limit.right, other.small ? (r.right + o.left) / 2 : o.left);
      else limit.left = Math.max(limit.left, other.small ? (o.right + r.left) / 2 : o.right);
    } else if (r.bottom <= o.top) {
      limit.bottom = Math.min(limit.bottom, other.small ? (r.bottom + o.top) / 2 : o.top);
    } else {
      limit.top = Math.max(limit.top, other.small ? (o.bottom + r.top) / 2 : o.bottom);
    }
  }
  const [left, right] = within(want.left, want.right, limit.left, limit.right);
  const [top, bottom] = within(want.top, want.bottom, limit.top, limit.bottom);
  return { left, right, top, bottom };
}

function within(low, high, least, most) {
  if (low < least) [low, high] = [least, high + least - low];
  if (high > most) [low, high] = [low - (high - most), most];
  return [Math.max(low, least), high];
}
