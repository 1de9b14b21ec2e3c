"""The composed sprites of a sector's group, for the names that its content file gives."""

import tomllib

from compose import ART, group, sprite, use
from money import COINS, coin, coin_sprite, glowing_coin_sprite, pack_sprites
from workers import worker_sprites


def product_sprites(product):
    yield f"Level_1/Image_{product}_1", sprite(144, 144, use(product, 0, 6, 1.05))
    for level in range(2, 7):
        body = use(f"level-{level}-back") + use(product, 0, 1, 0.92) + use(f"level-{level}-front")
        yield f"Level_{level}/Image_{product}_{level}", sprite(144, 144, body)


def factory_sprites(factory, sector):
    folder = ART / f"Sector_{sector}"
    building = (folder / f"Factories/Image_{factory}.svg").read_text()
    sky = (folder / f"Scenery/Image_Factory_Background_Sector_{sector}.svg").read_text()
    ground = (folder / f"Scenery/Image_Ground_Tiled_Sector_{sector}.svg").read_text()

    # Before it is built, a factory is shown as a hologram.
    hologram = (f'<mask id="plan">{building}</mask>'
                '<rect width="520" height="420" fill="var(--sky-light)" stroke="none" mask="url(#plan)"/>')
    yield f"Plans/Image_{factory}_Sector_{sector}", sprite(390, 315, group(hologram, scale=0.75), origin=(0, 0))

    view = group(sky, -220, -40) + "".join(group(ground, x, 440) for x in (0, 270, 540)) + group(building, 60, 32)
    yield f"News/IMG_TVPopup_{factory}", sprite(480, 360, group(view, scale=0.75), origin=(0, 0))


def popup_backdrop(sector):
    sky = (ART / f"Sector_{sector}/Scenery/Image_Factory_Background_Sector_{sector}.svg").read_text()
    return f"Popups/Image_Popup_Bg_Sector_{sector}", sprite(880, 424, group(sky, scale=0.816), origin=(0, 0))


def cash_sprites(sector):
    yield f"Cash/Image_SectorCash_Sector_{sector}", coin_sprite(sector, 80)
    yield f"Cash/Image_SectorCashGlow_Sector_{sector}", glowing_coin_sprite(sector, 96)
    yield f"Cash/Image_SectorCashCollectGlow_Big_Sector_{sector}", glowing_coin_sprite(sector, 144)
    yield f"Cash/Material_CoinSpread_Sector_{sector}", coin_sprite(sector, 48)
    yield f"Cash/Material_CoinSpreadv2_Sector_{sector}", glowing_coin_sprite(sector, 80)
    yield from pack_sprites("Packs/Image_SectorCash", coin(sector), "blue")


def prestige_sprites():
    """The prestige menu lists every planet but takes its pictures from the current sector's group."""
    for sector in COINS:
        yield f"Prestige/Image_Planet_{sector}", sprite(200, 200, use(f"Planet_{sector}", scale=0.5))
    for name, sign in [("Plus", "M-22-10H2M-10-22V2"), ("Minus", "M-22-10H2")]:
        lens = f'{use("lens")}<path d="{sign}" stroke-width="8"/>'
        yield f"Prestige/Image_Magnifier{name}", sprite(96, 96, group(lens, scale=0.94))
    yield "Prestige/Image_Star", sprite(64, 64, use("gold-star", scale=0.6))
    yield "Prestige/Image_Star_Empty", sprite(64, 64, use("star", scale=0.6, color="var(--grey)"))


def sector_sprites(sector):
    content = tomllib.loads((ART.parent / f"content/sectors/sector_{sector}.toml").read_text())
    yield from cash_sprites(sector)
    yield from prestige_sprites()
    yield popup_backdrop(sector)
    for factory in content["factories"]:
        yield from factory_sprites(factory["id"], sector)
        yield from worker_sprites(factory)
        for worker in factory["workers"]:
            yield from product_sprites(worker["product"])
