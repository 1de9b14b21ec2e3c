"""What the composers have in common."""

from pathlib import Path

ART = Path(__file__).resolve().parent.parent


def sprite(width, height, body, origin=None, border="0 0 0 0", turns="1"):
    """Wraps markup as a sprite with the house outline. The origin is the middle unless given."""
    x, y = origin or (width / 2, height / 2)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{-x} {-y} {width} {height}" data-border="{border}" data-turns="{turns}" stroke="var(--ink)" '
            f'stroke-width="6" stroke-linejoin="round" stroke-linecap="round">{body}</svg>')


def group(body, x=0, y=0, scale=1, turn=0, **attributes):
    """Places markup. Its outline is scaled less than its shapes, so that it stays near the house weight."""
    extra = "".join(f' {name}="{value}"' for name, value in attributes.items())
    return (f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})" '
            f'stroke-width="{6 / scale ** 0.7:.2f}"{extra}>{body}</g>')


def use(piece, *placement, **options):
    return group(f'<use href="#{piece}"/>', *placement, **options)


def mirrored(body):
    return f'{body}<g transform="scale(-1 1)">{body}</g>'
