from compose import use
from money import coin, pack_sprite


def sprites():
    yield "Image_ClawMachine_Gem_Large", pack_sprite("M", use("gem"), "violet")
    yield "Image_ClawMachine_SoftCash_Large", pack_sprite("M", coin(1), "red")
