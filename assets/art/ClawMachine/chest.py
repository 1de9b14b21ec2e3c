"""The big chest that the player taps open. All three pieces have their origin on the rim."""

from compose import group, mirrored, sprite, use
from money import coin

RIM = '<rect x="-226" y="{}" width="452" height="44" rx="18" fill="url(#yellow-box)"/>'


def piece(body):
    return sprite(480, 500, f'<g stroke-width="9">{body}</g>', origin=(240, 290))


def box():
    return piece('<path d="M-210 10H210V170Q210 200 180 200H-180Q-210 200-210 170Z" fill="url(#brown-wall)"/>'
                 '<path d="M-204 90H204M-204 146H204" stroke="var(--brown-shade)" stroke-width="6"/>'
                 + mirrored('<path d="M104 10H160V200H104Z" fill="url(#yellow-wall)"/>'
                            '<path d="M132 84h.1M132 156h.1" stroke="var(--orange-shade)" stroke-width="16"/>')
                 + RIM.format(-4) + '<rect x="-46" y="-14" width="92" height="116" rx="30" fill="url(#yellow-soft)"/>'
                 '<path d="M0 34h.1" stroke-width="32"/><path d="M0 40V68" stroke-width="15"/>')


def closed_lid():
    return piece('<path d="M-210-10C-220-210 220-210 210-10Z" fill="url(#brown-wall)"/>'
                 '<path d="M-188-82H188" stroke="var(--brown-shade)" stroke-width="6"/>'
                 + mirrored('<path d="M104-10V-142Q134-132 160-113V-10Z" fill="url(#yellow-wall)"/>')
                 + '<path d="M-76-126Q-44-136-10-137" fill="none" stroke="var(--brown-light)" stroke-width="12"/>'
                 + RIM.format(-40))


def open_lid():
    coins = "".join(group(coin(1), x, y, 1.05, x) for x, y in
                    [(-60, -64), (70, -60), (-150, -18), (-70, -8), (84, -6), (154, -20)])
    return piece('<path d="M-196 10L-222-200Q-224-250-170-250H170Q224-250 222-200L196 10Z" fill="url(#brown-wall)"/>'
                 '<path d="M-164 10L-186-186Q-188-214-158-214H158Q188-214 186-186L164 10Z" fill="var(--red-shade)"/>'
                 '<ellipse cy="-50" rx="190" ry="170" fill="url(#yellow-glow)" stroke="none"/>'
                 + coins + use("gem", 4, -44, 1.3, 8))


def sprites():
    yield "Chest/Image_Chest_Box", box()
    yield "Chest/Image_Chest_Lid", closed_lid()
    yield "Chest/Image_Chest_Lid_Open", open_lid()
