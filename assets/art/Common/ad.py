"""The cast of the ad that stands in for a network's."""

from compose import group, mirrored, sprite, use
from workers import EYE_LEVEL, HEAD_TOP, Alien, arm


def customer(eyes, mouth, arms):
    alien = Alien("round", "lime", "antennae", eyes, mouth, "")
    figure = mirrored(arm(arms)) + alien.trunk + group(use("cheeks") + use(f"eyes-{eyes}") + use(f"mouth-{mouth}"), 0, EYE_LEVEL)
    figure += group(use("hat-propeller", color="var(--blue)"), 0, HEAD_TOP)
    return sprite(440, 440, group(figure, scale=2.2, color="var(--lime)"), origin=(220, 432))


def sprites():
    yield "Ad/Image_Ad_Hungry", customer("lazy", "snore", "M40-52Q62-40 34-26")
    yield "Ad/Image_Ad_Happy", customer("pair", "laugh", "M40-52Q70-56 80-88")
    yield "Ad/Image_Ad_Donut", sprite(480, 480, use("Product_Donut", 0, 0, 4.4))
    yield "Ad/Image_Ad_Moon", sprite(1080, 280, (
        '<path d="M-560 300V110Q0-100 560 110V300Z" fill="var(--violet-light)"/>'
        '<g fill="var(--violet)" stroke="none"><ellipse cx="-350" cy="150" rx="80" ry="26"/>'
        '<ellipse cx="330" cy="120" rx="56" ry="18"/><ellipse cx="130" cy="210" rx="96" ry="28"/></g>'), origin=(540, 0))
