"""The backdrops and frames of the store and its offers, and what decorates them."""

from compose import sprite, use

BACKDROPS = {
    "Image_StarterOffer_Popup_Background_Default": "blue",
    "Image_SuperDealOffer_PopupBG_Default": "violet",
    "Image_RemoveAdsOffer_PopupBackground_Forever": "red",
    "Image_RemoveAdsOffer_PopupBackground_TwoDay": "orange",
    "Image_RemoveAdsOffer_PopupBackground_OneDay": "teal",
    "Image_RemoveAdsOffer_PopupBackground_": "slate",
    "Image_BlackFriday_PopupBackground": "night",
}
FRAMES = {
    "Frame_StoreItem": "violet",
    "Frame_StoreItem_SectorCash": "orange",
    "Frame_StoreItem_Boost": "teal",
    "Frame_StoreItem_Gift": "green",
    "Image_StarterOffer_OfferItem_Background": "blue",
    "Image_StarterOffer_Banner_Background": "blue",
    "Image_StarterOffer_InfoUI_Background_Default": "blue",
    "Image_Background_Offer_SuperDeal_Default": "violet",
    "Image_SuperDealOffer_InfoBG_Default": "violet",
    "Image_Background_Offer_RemoveAds_Forever": "red",
    "Image_Background_Offer_RemoveAds_TwoDays": "orange",
    "Image_Background_Offer_RemoveAds_Limited": "teal",
    "Image_OfflineCashManager_OfferItem_Background_Default": "slate",
}
BUBBLES = {"Image_DiscountBubble_GalaxyGem": "red", "Image_DiscountBubble_SectorCash": "green"}


def backdrop(hue):
    """A burst of light, soft enough to be stretched over the whole screen."""
    rays = "".join(f'<path d="M0 0L-40-400H40Z" transform="rotate({turn})"/>' for turn in range(0, 360, 24))
    return sprite(270, 480, f'''
        <radialGradient id="light" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="330">
          <stop stop-color="var(--{hue}-light)"/>
          <stop offset=".45" stop-color="var(--{hue}-shade)"/>
          <stop offset="1" stop-color="var(--night)"/>
        </radialGradient>
        <rect x="-135" y="-180" width="270" height="480" fill="url(#light)" stroke="none"/>
        <g fill="var(--white)" fill-opacity=".06" stroke="none">{rays}</g>''', origin=(135, 180))


def frame(hue):
    return sprite(112, 112, f'''
        <rect x="3" y="3" width="106" height="106" rx="34" fill="var(--{hue}-shade)"/>
        <rect x="6" y="6" width="100" height="88" rx="31" fill="var(--{hue})" stroke="none"/>
        <rect x="15" y="15" width="82" height="70" rx="22" fill="none" stroke="var(--{hue}-light)" stroke-width="4"/>
        ''', origin=(0, 0), border="40 40 40 52")


def tag(hue):
    return sprite(64, 58, f'''
        <rect x="3" y="3" width="58" height="52" rx="22" fill="var(--{hue}-shade)"/>
        <rect x="6" y="6" width="52" height="39" rx="19" fill="var(--{hue})" stroke="none"/>
        ''', origin=(0, 0), border="28 28 28 28")


def awning():
    """Two stripes, which tile sideways."""
    stripes = "".join(f'''
        <path d="M{x}-6h90V84a45 36 0 0 1-90 0Z" fill="var(--{hue}-shade)"/>
        <path d="M{x + 3}-6h84V78h-84Z" fill="var(--{hue})" stroke="none"/>''' for x, hue in ((0, "red"), (90, "cream")))
    return sprite(180, 124, stripes, origin=(0, 0))


def horizon():
    """The cratered moon on which an offer's price stands."""
    craters = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * .36}"/>' for x, y, r in (
        (70, 150, 40), (150, 100, 22), (890, 128, 46), (60, 300, 30), (800, 330, 56), (260, 350, 44)))
    return sprite(960, 374, f'''
        <g stroke="none">
          <path d="M0 90Q480-90 960 90V374H0Z" fill="var(--night-light)"/>
          <path d="M0 108Q480-68 960 108V374H0Z" fill="var(--night)"/>
          <g fill="var(--night-shade)">{craters}</g>
        </g>''', origin=(0, 0))


def sprites():
    for hue in ("slate", "red", "green"):
        yield f"Frames/Image_Store_Tag_{hue.title()}", tag(hue)
    yield "Frames/Image_Store_Awning", awning()
    yield "OfferStage/Image_Offer_Horizon", horizon()
    yield "OfferStage/Image_Offer_Rosette", sprite(360, 360, use("rosette", scale=2.5, color="var(--red)"))
    yield "OfferStage/Image_Offer_NoAds", sprite(460, 460, use("no-ads", scale=4.7))
    for name, hue in BACKDROPS.items():
        yield f"Backdrop_{hue}/{name}", backdrop(hue)
    for name, hue in FRAMES.items():
        yield f"Frames/{name}", frame(hue)
    for name, hue in BUBBLES.items():
        yield f"Frames/{name}", sprite(144, 144, use("rosette", color=f"var(--{hue})"))
