"""Builds each worker from a body, a skin, ears, a face, a hat of its trade and the product that it makes."""

import random

from compose import group, mirrored, sprite, use

BODIES = ["bean", "round", "pear", "box", "squid", "slime", "fuzz", "brainy"]
SKINS = ["lime", "pink", "orange", "violet", "teal", "yellow", "red", "blue", "green", "magenta"]
ACCENTS = ["red", "blue", "violet", "teal", "orange"]
EARS = ["antennae", "horns", "round", "pointed", "fins", "trumpets", "floppy", "antennae"]
EYES = ["pair", "cyclops", "three", "odd", "lazy", "lashes", "dark", "pair"]
MOUTHS = ["smile", "laugh", "fangs", "teeth", "tongue", "laugh", "smile", "laugh"]
HATS = {
    "Factory_Meat": ["cowboy", "paper"],
    "Factory_Vegetable": ["straw", "sprout"],
    "Factory_Bakery": ["chef", "beret"],
    "Factory_Candy": ["whip", "party"],
    "Factory_Seafood": ["sailor", "captain"],
    "Factory_Electronics": ["bulb", "phones"],
    "Factory_Mall": ["bow", "top"],
    "Factory_Toy": ["propeller", "jester"],
    "Factory_Music": ["band", "phones"],
    "Factory_Sports": ["cap", "sweatband"],
    "Factory_Vehicle": ["goggles", "hard"],
    "Factory_Lab": ["boffin", "scholar"],
    "Factory_Magic": ["wizard", "turban"],
    "Factory_Treasure": ["knight", "crown"],
    "Factory_Space": ["radar", "saucer"],
}
EYE_LEVEL = -86
HEAD_TOP = -124


def arm(path):
    return (f'<path d="{path}" fill="none" stroke-width="25"/>'
            f'<path d="{path}" fill="none" stroke-width="14" stroke="currentColor"/>')


class Alien:
    def __init__(self, body, skin, ears, eyes, mouth, hat):
        self.skin, self.eyes, self.mouth = skin, eyes, mouth
        self.trunk = mirrored(use(f"ears-{ears}")) + use(f"body-{body}", fill=f"url(#{skin}-soft)")
        self.trunk += f'<ellipse cy="-31" rx="23" ry="11" fill="var(--{skin}-light)" stroke="none"/>'
        self.hat = hat

    def face(self, eyes, mouth):
        return group(use("cheeks") + use(f"eyes-{eyes}") + use(f"mouth-{mouth}"), 0, EYE_LEVEL)

    def working(self, product):
        return self.framed(arm("M-36-48Q-66-48-74-68") + arm("M40-30Q58-16 70-24") + self.trunk
                           + self.face(self.eyes, self.mouth) + group(self.hat, 0, HEAD_TOP, turn=-5)
                           + use(product, 60, -50, 0.55, 8))

    def sleeping(self):
        eyes = self.eyes if self.eyes in ("cyclops", "three") else "pair"
        figure = (mirrored(arm("M36-50Q60-44 62-24")) + self.trunk + group(self.face(f"{eyes}-shut", "snore"), 0, 6)
                  + group(self.hat, 10, HEAD_TOP + 6, turn=14))
        return self.framed(f'<g transform="translate(-4 0) scale(1.02 .92) skewX(-4)">{figure}</g>')

    def framed(self, figure):
        return sprite(192, 192, group(figure, color=f"var(--{self.skin})"), origin=(96, 188))


def crew(factory):
    """Deals the features out like cards, so that no two workers of a factory share a body or a skin."""
    chance = random.Random(factory["id"])
    decks = [sorted(deck, key=lambda _: chance.random()) for deck in (BODIES, SKINS, EARS, EYES, MOUTHS)]
    hats = HATS[factory["id"]]
    for slot, (body, skin, ears, eyes, mouth) in enumerate(zip(*decks)):
        accents = [accent for accent in ACCENTS if accent != skin]
        hat = use(f"hat-{hats[slot % len(hats)]}", color=f"var(--{accents[slot // 2 % len(accents)]})")
        yield Alien(body, skin, ears, eyes, mouth, hat)


def worker_sprites(factory):
    for worker, alien in zip(factory["workers"], crew(factory), strict=True):
        yield f"Working/Image_{worker['id']}", alien.working(worker["product"])
        yield f"Sleeping/Image_{worker['id']}_Sleep", alien.sleeping()
