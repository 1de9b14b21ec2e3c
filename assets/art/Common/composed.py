from compose import sprite, use
from money import COINS, LAYERS, coin, coin_sprite, pack_sprites

BOOSTERS = ["Cash_Multiplier", "Offline_IdleCash_Multiplier", "Unlimited_Mineral", "Ad_Campaign",
            "Offline_TimeExtender"]
ATMOSPHERES = {"Planet_1": "sky", "Planet_2": "pink", "Planet_3": "violet"}


def sprites():
    for layer in LAYERS:
        yield f"Icons/Icon_Coin_{layer}", sprite(96, 96, use(f"Coin_{layer}", color="var(--white)"))
    for sector in COINS:
        yield f"Icons/Icon_SoftCurrency_Sector_{sector}", coin_sprite(sector, 96)
    yield from pack_sprites("Packs/Image_GalaxyCash", use("gem"), "violet")
    yield from pack_sprites("Packs/Image_SectorCash_Offer", coin(1), "red")
    for booster in BOOSTERS:
        yield f"Icons/Icon_{booster}", sprite(96, 96, use(f"booster-{booster}", scale=0.78))
        yield f"Boosters/Image_{booster}", sprite(192, 192, use(f"booster-{booster}", scale=1.55))
    for planet, hue in ATMOSPHERES.items():
        air = "".join(f'<circle r="{r}" fill="var(--{hue})" stroke="none" opacity=".22"/>' for r in (186, 199))
        yield f"{planet}/Image_{planet}", sprite(400, 400, use(planet))
        yield f"{planet}/Image_{planet}_Atmosphere", sprite(400, 400, air, turns="any")
