"""The check that the page shows the visible form as the module holds it: every control's
box within a pixel of its designed rectangle, and its text, visibility, enabled and
checked state and face. Generic over the screens, so a new screen needs no table."""

from browser import boxes_script

TWIPS_PER_PIXEL = 15
FACES = {'comic': 'Comic Relief', 'sans': 'Varnok Sans', None: 'Varnok Sans'}

STATE_SCRIPT = """
const out = {};
for (const el of document.querySelectorAll('#game [data-name]')) {
  const input = el.matches('input, textarea') ? el : el.querySelector('input');
  const caption = el.querySelector(':scope > .caption, :scope > legend > .caption');
  out[el.dataset.name] = {
    text: input && input.type !== 'radio' ? input.value : (caption ? caption.textContent : ''),
    enabled: input ? !input.matches(':disabled')
                   : (el.matches('fieldset') ? !el.disabled : !el.classList.contains('disabled')),
    checked: input && input.type === 'radio' ? input.checked : false,
    title: el.title,
    color: getComputedStyle(el).color,
    fill: getComputedStyle(el).backgroundColor,
    align: getComputedStyle(el).textAlign,
    layer: Number(getComputedStyle(el).zIndex),
    elided: el.classList.contains('elided'),
  };
}
return out;"""


ALIGNMENTS = {'left': ('left', 'start'), 'centre': ('center',), 'right': ('right', 'end')}


def css_colour(hex_colour):
    red, green, blue = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return f'rgb({red}, {green}, {blue})'


def designed_rect(form, control):
    """Where the control lies in the window, in CSS pixels."""
    by_name = {c['name']: c for c in form['controls']}
    left, top = control['left'], control['top']
    container = control['container']
    while container:
        frame = by_name[container]
        left += frame['left']
        top += frame['top']
        container = frame['container']
    return [v / TWIPS_PER_PIXEL for v in (left, top, control['width'], control['height'])]


def shown_in_design(form, control):
    by_name = {c['name']: c for c in form['controls']}
    while control:
        if not control['visible']:
            return False
        control = by_name.get(control['container'])
    return True


def font_pixels(control):
    points = control['points'] if control['face'] else 8.25
    return round(points * 96 / 72)


def mismatches(driver, form):
    """Every way the drawn page differs from the form, as readable lines."""
    boxes = driver.execute_script(boxes_script())
    states = driver.execute_script(STATE_SCRIPT)
    found = []
    for c in form['controls']:
        name = c['name']
        if name not in boxes:
            found.append(f'{name}: not drawn')
            continue
        box, state = boxes[name], states[name]
        visible = shown_in_design(form, c)
        if box['shown'] != visible:
            found.append(f'{name}: shown {box["shown"]}, designed {visible}')
        if visible:
            want = designed_rect(form, c)
            got = [box['left'], box['top'], box['width'], box['height']]
            if any(abs(w - g) > 1 for w, g in zip(want, got)):
                found.append(f'{name}: box {got}, designed {want}')
        if c['kind'] != 'shape' and state['text'] != c['text']:
            found.append(f'{name}: text {state["text"]!r}, form {c["text"]!r}')
        if c['kind'] != 'shape' and state['enabled'] != c['enabled']:
            found.append(f'{name}: enabled {state["enabled"]}, form {c["enabled"]}')
        if c['kind'] == 'option' and state['checked'] != c['checked']:
            found.append(f'{name}: checked {state["checked"]}, form {c["checked"]}')
        if c['kind'] != 'shape':
            family = FACES[c['face']]
            if family not in box['family'] or box['family'].count(',') > 0:
                found.append(f'{name}: face {box["family"]}, designed {family} alone')
            if box['size'] != f'{font_pixels(c)}px':
                found.append(f'{name}: size {box["size"]}, designed {font_pixels(c)}px')
            weight = '700' if c['face'] and c['bold'] else '400'
            if box['weight'] != weight:
                found.append(f'{name}: weight {box["weight"]}, designed {weight}')
        if c['foreground'] and state['color'] != css_colour(c['foreground']):
            found.append(f'{name}: colour {state["color"]}, designed {c["foreground"]}')
        if c['background'] and state['fill'] != css_colour(c['background']):
            found.append(f'{name}: fill {state["fill"]}, designed {c["background"]}')
        if c['kind'] in ('label', 'textbox') and state['align'] not in ALIGNMENTS[c['align']]:
            found.append(f'{name}: aligned {state["align"]}, designed {c["align"]}')
        siblings = [o['name'] for o in form['controls'] if o['container'] == c['container']]
        stacked = sorted(siblings, key=lambda sibling: states[sibling]['layer'])
        if stacked != siblings:
            found.append(f'{name}: stacked among {stacked}, designed {siblings}')
        if c['container'] and state['layer'] <= states[c['container']]['layer']:
            found.append(f'{name}: drawn under its frame {c["container"]}')
        if state['elided'] and state['title'] != c['text']:
            found.append(f'{name}: elided without its whole text in the tooltip')
    return found
