"""The interface kit. Most pieces are nine-slices, and many come in every colour."""

from compose import sprite

COLOURS = ["green", "blue", "violet", "red", "orange", "yellow", "teal", "pink", "slate", "grey"]


def paint(colour, stroke="none"):
    return f'fill="var(--{colour})" stroke="{stroke}"'


def box(x, y, width, height, radius, colour, extra=""):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" {paint(colour)} {extra}/>'


def outline(width, height, radius):
    return f'<rect x="3" y="3" width="{width - 6}" height="{height - 6}" rx="{radius}" fill="none"/>'


def line(path, colour, width, opacity=1):
    return f'<path d="{path}" fill="none" stroke="var(--{colour})" stroke-width="{width}" opacity="{opacity}"/>'


def piece(width, height, body, border="0 0 0 0"):
    return sprite(width, height, body, (0, 0), border)


def slab(width, height, radius, lip, light, base, shade):
    """A raised shape: a lit upper edge, and a lip of shade below."""
    return (box(3, 3, width - 6, height - 6, radius, shade) + box(3, 3, width - 6, height - 6 - lip, radius, light)
            + box(3, 12, width - 6, height - 15 - lip, radius, base) + outline(width, height, radius))


def tones(colour):
    return f"{colour}-light", colour, f"{colour}-shade"


def well(width, height, radius, base, shade):
    """A sunken shape, shaded by its upper edge."""
    return box(3, 3, width - 6, height - 6, radius, shade) + box(3, 13, width - 6, height - 16, radius, base)


def button(colour):
    streak = line("M18 31q3-11 16-12", "white", 8, 0.8)
    return piece(96, 96, slab(96, 96, 28, 14, *tones(colour)) + streak, "42 38 36 46")


def round_button(colour):
    streak = line("M20 46q6-19 24-26", "white", 8, 0.8)
    return piece(120, 126, slab(120, 126, 57, 12, *tones(colour)) + streak)


def ribbon(colour):
    tail = (f'<path d="M84 46H8l24 46-24 46h98V100z" {paint(colour + "-shade", "var(--ink)")}/>'
            '<path d="M62 112l44 26v-30z" fill="var(--ink)"/>')
    band = f'<g transform="translate(52 0)">{slab(196, 122, 26, 12, *tones(colour))}</g>'
    streak = line("M72 33q3-11 17-12", "white", 8, 0.8)
    return piece(300, 144, f'{tail}<g transform="matrix(-1 0 0 1 300 0)">{tail}</g>{band}{streak}', "120 40 120 40")


def card(colour):
    return piece(96, 96, slab(96, 96, 30, 10, *tones(colour)), "38 44 38 46")


def bar_fill(colour):
    body = box(0, 0, 48, 40, 18, f"{colour}-shade") + box(0, 0, 48, 32, 16, colour)
    return piece(48, 40, body + box(10, 5, 28, 8, 4, f"{colour}-light"), "20 18 20 20")


def switch_track(colour):
    return piece(168, 84, well(168, 84, 39, colour, f"{colour}-shade") + outline(168, 84, 39))


def glyph(path):
    return piece(64, 64, line(path, "ink", 25) + line(path, "white", 13))


def spinner():
    beads = [("yellow", 19), ("orange", 18), ("red", 16), ("magenta", 15), ("violet", 13), ("blue", 12), ("teal", 10)]
    return sprite(144, 144, "".join(
        f'<circle cy="-49" r="{radius}" transform="rotate({-45 * index})" fill="var(--{colour})" stroke-width="5"/>'
        for index, (colour, radius) in enumerate(beads)))


def popup():
    shadow = box(3, 19, 186, 190, 52, "ink", 'opacity="0.3"')
    rim = slab(192, 196, 52, 14, "tan-light", "tan", "tan-shade")
    return piece(192, 212, shadow + rim + box(20, 22, 152, 144, 36, "cream"), "72 72 72 92")


def pieces():
    for colour in COLOURS:
        for name, draw in [("Button", button), ("Round", round_button), ("Ribbon", ribbon), ("Card", card),
                           ("Fill", bar_fill)]:
            yield f"{name}_{colour.title()}", draw(colour)
    yield "Popup", popup()
    yield "Card", piece(96, 96, slab(96, 96, 30, 10, "white", "cream-light", "cream-shade"), "38 44 38 46")
    yield "Well", piece(96, 96, well(96, 96, 30, "cream-shade", "tan"), "38 46 38 38")
    yield "Well_Dark", piece(96, 96, well(96, 96, 30, "night", "night-shade") + outline(96, 96, 30), "38 46 38 38")
    yield "Field", piece(96, 96, well(96, 96, 26, "white", "steel") + outline(96, 96, 26), "34 42 34 34")
    yield "Plate", piece(64, 64, box(0, 0, 64, 64, 28, "white"), "30 30 30 30")
    yield "Track", piece(64, 56, well(64, 56, 24, "slate-shade", "night") + outline(64, 56, 24), "28 27 28 27")
    yield "Switch_On", switch_track("green")
    yield "Switch_Off", switch_track("grey")
    yield "Knob", piece(88, 92, slab(88, 92, 41, 10, "white", "cream-light", "cream-shade"))
    yield "Badge", piece(64, 60, slab(64, 60, 27, 6, *tones("red")), "30 29 30 29")
    yield "Bubble", piece(96, 96, box(3, 3, 90, 90, 28, "white") + outline(96, 96, 28), "36 36 36 36")
    yield "BubbleArrow", piece(64, 40, f'<path d="M9 0v9l23 27L55 9V0z" {paint("white")}/>'
                               + line("M9 9l23 27L55 9", "ink", 6))
    yield "Cross", glyph("M17 17l30 30M47 17L17 47")
    yield "Check", glyph("M13 34l13 13 25-29")
    yield "Spinner", spinner()


def sprites():
    for name, svg in pieces():
        yield f"Kit_{name}", svg
