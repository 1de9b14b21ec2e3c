"""Coins in each sector's colours, and packs of coins or gems in the store's six sizes."""

from compose import group, sprite, use

SIZES = ["XXS", "XS", "S", "M", "L", "XL"]
LAYERS = ["OutlineOuter", "OutlineInner", "Bg", "Highlight", "Texture", "Border", "Shine"]

# Background, highlight and relief: the colours with which the game tints the layered coin.
COINS = {
    1: ("#fecf00", "#fef600", "#d4560e"),
    2: ("#ff00d1", "#ff96ff", "#be0073"),
    3: ("#37ca00", "#caff10", "#388200"),
}
GLOWS = {1: "yellow", 2: "magenta", 3: "lime"}


def coin(sector):
    background, highlight, relief = COINS[sector]
    colours = ["var(--ink)", background, highlight, relief, relief, "var(--white)"]
    return "".join(use(f"Coin_{layer}", color=colour) for layer, colour in zip(LAYERS[1:], colours))


def coin_sprite(sector, size):
    return sprite(size, size, group(coin(sector), scale=size / 88))


def glowing_coin_sprite(sector, size):
    glow = f'<circle r="60" fill="url(#{GLOWS[sector]}-glow)" stroke="none"/>'
    return sprite(size, size, group(glow + coin(sector), scale=size / 120))


def pack_sprite(size, money, container):
    body = f'<defs><g id="money">{money}</g></defs>' + use(f"pack-{size}", color=f"var(--{container})")
    return sprite(256, 224, body)


def pack_sprites(prefix, money, container):
    return ((f"{prefix}_{size}", pack_sprite(size, money, container)) for size in SIZES)
