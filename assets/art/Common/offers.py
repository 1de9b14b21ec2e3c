"""The backdrops and frames of the store and its offers, which differ only in colour."""

from compose import sprite, use

BACKDROPS = {
    "Image_StarterOffer_Popup_Background_Default": "blue",
    "Image_SuperDealOffer_PopupBG_Default": "violet",
    "Image_RemoveAdsOffer_PopupBackground_Forever": "red",
    "Image_RemoveAdsOffer_PopupBackground_TwoDay": "orange",
    "Image_RemoveAdsOffer_PopupBackground_OneDay": "teal",
    "Image_RemoveAdsOffer_PopupBackground_": "slate",
}
FRAMES = {
    "Frame_StoreItem": "violet",
    "Frame_StoreItem_SectorCash": "orange",
    "Image_StarterOffer_OfferItem_Background": "blue",
    "Image_StarterOffer_Banner_Background": "blue",
    "Image_StarterOffer_InfoUI_Background_Default": "blue",
    "Image_Background_Offer_SuperDeal_Default": "violet",
    "Image_Background_Offer_Banner_SuperDeal_Default": "violet",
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


def sprites():
    for name, hue in BACKDROPS.items():
        yield f"Backdrop_{hue}/{name}", backdrop(hue)
    for name, hue in FRAMES.items():
        yield f"Frames/{name}", frame(hue)
    for name, hue in BUBBLES.items():
        yield f"Frames/{name}", sprite(144, 144, use("rosette", color=f"var(--{hue})"))
