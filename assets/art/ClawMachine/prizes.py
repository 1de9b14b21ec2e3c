"""What lies in the machine, and what its chest holds."""

from compose import sprite, use
from money import coin, coin_sprite, pack_sprite

# The widths of the bodies in assets/scenes/minigame/prizes.
WIDTHS = {"Small": 108, "Medium": 136, "Large": 168}


def gem_sprite(width):
    return sprite(width + 8, width + 8, use("gem", scale=width / 96))


def boost_sprite(width):
    ball = f'<circle r="{width / 2 - 3}" fill="url(#sky-ball)"/>'
    return sprite(width, width, ball + use("booster-Cash_Multiplier", -2, 0, scale=1.2))


def sprites():
    yield "Image_ClawMachine_Gem_Large", pack_sprite("M", use("gem"), "violet")
    yield "Image_ClawMachine_SoftCash_Large", pack_sprite("M", coin(1), "red")
    for size, width in WIDTHS.items():
        yield f"Image_Prize_Coin_{size}", coin_sprite(1, width)
        yield f"Image_Prize_Gem_{size}", gem_sprite(width)
    yield "Image_Prize_Boost", boost_sprite(WIDTHS["Large"])
    yield "Image_Prize_Chest", sprite(168, 168, use("chest", scale=1.45))
