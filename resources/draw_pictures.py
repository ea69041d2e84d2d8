#!/usr/bin/env python3
"""Writes the program's pictures (pictures/*.svg) and pictures.qrc.

Each button glyph is drawn once; its disabled picture is derived here: the colours washed to
greys, over a white copy moved one pixel down and right, the classic engraved look. Run it again
after changing a drawing and commit what it writes.
"""
import math
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "pictures")

INK = "#262626"
SKIN, SKIN_EDGE = "#ffd9a8", "#6b4423"
CUFF = "#3f6fd0"
STEEL, STEEL_EDGE = "#a9b1ba", "#3c4148"


def svg(width, height, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n{body}</svg>\n'
    )


def washed(body):
    """The same drawing in greys: dark ink stays darkest, light fills stay light."""

    def grey(match):
        r, g, b = (int(match.group(0)[i:i + 2], 16) for i in (1, 3, 5))
        lum = 0.299 * r + 0.587 * g + 0.114 * b
        v = round(128 + lum / 255 * (216 - 128))
        return f"#{v:02x}{v:02x}{v:02x}"

    return re.sub(r"#[0-9a-fA-F]{6}", grey, body)


def whitened(body):
    return re.sub(r"#[0-9a-fA-F]{6}", "#ffffff", body)


def disabled(body):
    return f'<g transform="translate(1 1)">\n{whitened(body)}</g>\n{washed(body)}'


def outlined(shapes, fill, edge, width=2):
    """Shapes drawn as one figure: all edges first, then all fills, so inner seams vanish."""
    edges = "".join(
        f'<{tag} {attrs} fill="{edge}" stroke="{edge}" stroke-width="{width}" '
        f'stroke-linejoin="round"/>\n' for tag, attrs in shapes)
    fills = "".join(f'<{tag} {attrs} fill="{fill}"/>\n' for tag, attrs in shapes)
    return edges + fills


# --- the button glyphs, 16 x 16 -----------------------------------------------------------

def play():
    return outlined([("path", 'd="M5 3 L12 8 L5 13 Z"')], "#2e9e3a", "#135a1c", 1.6)


def pause():
    return outlined([("rect", 'x="4" y="4" width="2" height="8"'),
                     ("rect", 'x="10" y="4" width="2" height="8"')], "#3558c0", "#16285e")


def stop():
    return outlined([("rect", 'x="4" y="4" width="8" height="8"')], "#3558c0", "#16285e")


def record():
    return outlined([("circle", 'cx="8" cy="8" r="4.2"')], "#e32222", "#6e0a0a", 1.6)


def exit_sign():
    return (outlined([("circle", 'cx="8" cy="8" r="6.2"')], "#d82020", "#6e0a0a", 1.6) +
            '<rect x="4" y="6.5" width="8" height="3" fill="#ffffff"/>\n')


def hand_up():
    """A hand pointing up, index finger raised, on the pixel grid of a 16 x 16 glyph."""
    figure = outlined([("rect", 'x="6" y="1" width="2" height="8" rx="1"'),
                       ("rect", 'x="4" y="7" width="8" height="5" rx="1.5"')], SKIN, SKIN_EDGE)
    knuckles = "".join(
        f'<line x1="8" y1="{y}" x2="12" y2="{y}" stroke="{SKIN_EDGE}" stroke-width="1"/>\n'
        for y in (8.5, 10.5))
    thumb = f'<line x1="4" y1="9.5" x2="7" y2="9.5" stroke="{SKIN_EDGE}" stroke-width="1"/>\n'
    cuff = outlined([("rect", 'x="5" y="13" width="6" height="2"')], CUFF, "#1c3a78")
    return figure + knuckles + thumb + cuff


def next_hand():
    return hand_up()


def prev_hand():
    return f'<g transform="rotate(180 8 8)">\n{hand_up()}</g>\n'


def find():
    dots = "".join(f'<rect x="14" y="{y}" width="2" height="1" fill="{INK}"/>\n'
                   for y in range(1, 16, 2))
    return f'<g transform="translate(-3 0) rotate(90 8 8)">\n{hand_up()}</g>\n' + dots


def erase():
    pencil = (
        # wood cone and lead at the top, yellow body, metal band, red eraser at the bottom
        outlined([("path", 'd="M6.3 3.8 L8 0.3 L9.7 3.8 Z"')], "#f3d9a6", INK, 1.2) +
        '<path d="M7.4 1.6 L8 0.3 L8.6 1.6 Z" fill="#262626"/>\n' +
        outlined([("rect", 'x="6.3" y="3.8" width="3.4" height="6.6"')], "#f5c518", INK, 1.2) +
        outlined([("rect", 'x="6.3" y="10.4" width="3.4" height="1.5"')], "#b8bec6", INK, 1.2) +
        outlined([("rect", 'x="6.3" y="11.9" width="3.4" height="3.6" rx="1.2"')], "#e02828",
                 INK, 1.2))
    fist = outlined([("rect", 'x="4.4" y="4.8" width="7.4" height="5.4" rx="1.8"')], SKIN,
                    SKIN_EDGE, 1.4)
    knuckles = "".join(
        f'<line x1="8.4" y1="{y}" x2="11.8" y2="{y}" stroke="{SKIN_EDGE}" stroke-width="0.9"/>\n'
        for y in (6.6, 8.4))
    thumb = (f'<line x1="4.4" y1="7.6" x2="7.6" y2="7.6" stroke="{SKIN_EDGE}" '
             'stroke-width="0.9"/>\n')
    return f'<g transform="rotate(35 8 8)">\n{pencil}{fist}{knuckles}{thumb}</g>\n'


def spanner_head():
    cx, cy, r, half = 8.0, 3.4, 3.0, 1.05
    yi = cy - math.sqrt(r * r - half * half)
    return (f'd="M{cx + half:.2f} {yi:.2f} L{cx + half:.2f} {cy:.2f} '
            f'A{half} {half} 0 0 1 {cx - half:.2f} {cy:.2f} L{cx - half:.2f} {yi:.2f} '
            f'A{r} {r} 0 1 0 {cx + half:.2f} {yi:.2f} Z"')


def setup():
    spanner = outlined([("path", spanner_head()),
                        ("rect", 'x="6.9" y="5.6" width="2.2" height="9.4" rx="1.1"')],
                       STEEL, STEEL_EDGE, 1.4)
    blade = outlined([("rect", 'x="7.4" y="0.8" width="1.2" height="8.6"')], STEEL, STEEL_EDGE,
                     1.2)
    handle = outlined([("rect", 'x="6" y="8.6" width="4" height="6.8" rx="1.6"')], "#e8a317",
                      "#6b4a08", 1.2)
    grooves = '<line x1="8" y1="10.2" x2="8" y2="14" stroke="#6b4a08" stroke-width="0.8"/>\n'
    return (f'<g transform="rotate(45 8 8)">\n{spanner}</g>\n'
            f'<g transform="rotate(-45 8 8)">\n{blade}{handle}{grooves}</g>\n')


GLYPHS = {
    "play": play, "pause": pause, "stop": stop, "record": record, "exit": exit_sign,
    "erase": erase, "next": next_hand, "prev": prev_hand, "find": find, "setup": setup,
}


# --- the cassette, 32 x 32 ------------------------------------------------------------------

def cassette(reel):
    screws = "".join(f'<circle cx="{x}" cy="{y}" r="0.9" fill="#8a8a8a"/>\n'
                     for x, y in ((3.5, 7.5), (28.5, 7.5), (3.5, 24.5), (28.5, 24.5)))
    teeth = "".join(
        f'<rect x="{cx - 0.5}" y="{cy - 1.7}" width="1" height="3.4" fill="#ffffff" '
        f'transform="rotate({a} {cx} {cy})"/>\n'
        for cx in (11, 21) for cy in (15,) for a in (0, 60, 120))
    return (
        '<rect x="1" y="5" width="30" height="22" rx="2.5" fill="#3b3b3f" stroke="#0f0f10" '
        'stroke-width="1.2"/>\n'
        '<rect x="4.5" y="8" width="23" height="13" rx="1.5" fill="#efe6c8" stroke="#0f0f10" '
        'stroke-width="0.6"/>\n'
        '<rect x="4.5" y="8" width="23" height="2.2" fill="#c8392f"/>\n'
        '<rect x="8" y="12" width="16" height="6" rx="3" fill="#4a4a4e" stroke="#0f0f10" '
        'stroke-width="0.6"/>\n'
        f'<circle cx="11" cy="15" r="3.3" fill="{reel}" stroke="#0f0f10" stroke-width="0.6"/>\n'
        f'<circle cx="21" cy="15" r="3.3" fill="{reel}" stroke="#0f0f10" stroke-width="0.6"/>\n'
        + teeth +
        '<path d="M8 27 L10 22.5 L22 22.5 L24 27 Z" fill="#55555a" stroke="#0f0f10" '
        'stroke-width="0.8" stroke-linejoin="round"/>\n'
        '<circle cx="13" cy="25" r="1" fill="#1a1a1a"/>\n'
        '<circle cx="19" cy="25" r="1" fill="#1a1a1a"/>\n' + screws)


def recording_dot():
    """The recording look: a red dot with a white ring over the cassette's upper right corner,
    large enough to be told at once at 16 and 22 pixels, where the reels are a pixel or two."""
    return ('<circle cx="24" cy="9" r="7.2" fill="#ffffff"/>\n'
            '<circle cx="24" cy="9" r="5.8" fill="#e81010" stroke="#5a0000" '
            'stroke-width="0.8"/>\n')


# --- the prompt's balloon, 51 x 50 ----------------------------------------------------------

def balloon():
    dots = "".join(f"M{x} {y}h1v1h-1z" for y in range(0, 50, 2) for x in range(y % 4 // 2, 51, 2))
    ground = ('<rect x="0" y="0" width="51" height="50" fill="#c6c6c6"/>\n'
              f'<path d="{dots}" fill="#9a9a9a"/>\n')
    shape = outlined([("ellipse", 'cx="25.5" cy="21" rx="21.5" ry="15.5"'),
                      ("path", 'd="M15 31 L9 46 L25 35.5 Z"')], "#ffffff", "#1a1a1a", 2.2)
    mark = ('<path d="M19.6 16.2 C19.6 12 22.6 9.6 26 9.6 C29.6 9.6 32.2 12 32.2 15.2 '
            'C32.2 18.6 29.2 19.8 27.4 21.4 C26.2 22.5 26 23.6 26 25.6" fill="none" '
            'stroke="#1538c8" stroke-width="3.6" stroke-linecap="round" '
            'stroke-linejoin="round"/>\n'
            '<circle cx="26" cy="30.8" r="2.3" fill="#1538c8"/>\n')
    return ground + shape + mark


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {}
    for name, draw in GLYPHS.items():
        files[f"{name}.svg"] = svg(16, 16, draw())
        files[f"{name}-disabled.svg"] = svg(16, 16, disabled(draw()))
    files["cassette.svg"] = svg(32, 32, cassette("#8e1414"))
    files["cassette-recording.svg"] = svg(32, 32, cassette("#ff2a2a") + recording_dot())
    files["balloon.svg"] = svg(51, 50, balloon())
    for name, text in files.items():
        with open(os.path.join(OUT, name), "w") as f:
            f.write(text)
    entries = "".join(f"    <file>pictures/{name}</file>\n" for name in sorted(files))
    with open(os.path.join(HERE, "pictures.qrc"), "w") as f:
        f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/">\n'
                f"{entries}  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
