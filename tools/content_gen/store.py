"""The catalogue with its six stores, the booster definitions and the offers."""

import json

from .rewards import ADS, BOOST, CASH, CURRENCY, GEMS, MANAGER
from .source import INT_MAX, claim_id
from .world import find_worker

SIZES = 6
OFFER_TYPES = {"Starter": 0, "SuperDeal": 2, "RemoveAds": 3, "OfflineCashManager": 5}
STORE_SELLS_OFFERS = {
    "store_currency_hard": False,
    "store_currency_soft": False,
    "store_offer": True,
    "store_removeads_offer": True,
    "store_booster": False,
    "store_offlinecashmanager_offer": True,
}
ITEM_CLASSES = {CURRENCY: "Currency", BOOST: "Booster", ADS: "RemoveAdsItemDbo", MANAGER: "OfflineCashManagerItemDbo"}
EFFECTS = {
    "cash": ("Booster", "Cash_Multiplier"),
    "offline_cash": ("Booster", "Offline_IdleCash_Multiplier"),
    "minerals": ("Booster", "Unlimited_Mineral"),
    "ad_campaign": ("AdCampaign", "Cash_Multiplier"),
}

CAMPAIGN_BOOSTER = "Ad_Campaign_600"
FIXED_IDS = [CAMPAIGN_BOOSTER, "iap_booster_cashmultiplier_1", "iap_offer_offlinecashmanager_forever",
             "iap_offer_superdeal_pack_2"]


def cash_seconds(table, minutes_key):
    return table.integer(minutes_key, high=INT_MAX // 60) * 60


def product_type(forever):
    return "NonConsumable" if forever else "Consumable"


class Store:
    """Reads store.toml. Its attributes are the parts of the backend's configuration."""

    def __init__(self, table, sectors):
        self._ids = set()
        self._listings = {store: [] for store in STORE_SELLS_OFFERS}
        self.catalog = []
        self.gem_prices = {}

        self._pack_amounts = {
            GEMS: [self._gem_pack(pack, size) for size, pack in enumerate(table.tables("gem_packs", SIZES))],
            CASH: [self._cash_pack(pack, size) for size, pack in enumerate(table.tables("cash_packs", SIZES))],
        }
        self.largest_gem_pack = max(self._pack_amounts[GEMS])
        self.boosters = {booster.text("id"): self._booster(booster) for booster in table.tables("boosters")}
        gift = table.table("free_booster")
        self.free_booster = self.boosters[gift.choice("id", self.boosters)]
        sector_id, factory, slot = find_worker(sectors, gift, "after")
        self.free_booster_place = {"SectorId": sector_id, "FactoryIndex": factory, "WorkerIndex": slot}
        self.trial = self._trial(table.table("ad_free_trial"))
        self.starter = self._starter(table.table("starter"))
        self.super_deals = [self._super_deal(offer) for offer in table.tables("super_deals")]
        self.ad_free = [self._entitlement(offer, "RemoveAds", "ad_free_minutes") for offer in table.tables("ad_free")]
        self.managers = [
            self._entitlement(offer, "OfflineCashManager", "manager_minutes") for offer in table.tables("managers")
        ]
        for fixed in FIXED_IDS:
            table.require(fixed in self._ids, f"the game needs {fixed}")

        self.stores = [{
            "StoreId": store,
            "MarketingData": {"Metadata": json.dumps({"StoreItemType": str(int(sells_offers))})},
            "Store": self._listings[store],
        } for store, sells_offers in STORE_SELLS_OFFERS.items()]

    def _item(self, item_id, name, description, kind, amount, currency=CASH, size=0, forever=False, **badges):
        self.catalog.append({
            "ItemId": item_id,
            "ItemClass": ITEM_CLASSES[kind],
            "DisplayName": name,
            "Description": description,
            "Tags": ["StoreItem"],
            "CustomData": json.dumps({
                "Amount": str(amount),
                "RewardType": str(kind),
                "RewardSubType": str(currency),
                "StoreItemSize": str(size),
                "ProductType": product_type(forever),
                **badges,
            }),
        })

    def _sell(self, store, table, price_key):
        price = table.integer(price_key)
        if price_key == "gems":
            self.gem_prices[table.text("id")] = price
        currency = "HC" if price_key == "gems" else "RM"
        self._listings[store].append({"ItemId": table.text("id"), "VirtualCurrencyPrices": {currency: price}})

    def _gem_pack(self, table, size):
        pack_id, amount = claim_id(self._ids, table), table.integer("amount")
        badges = {table.choice("badge", ["MostPopular", "BestValue"]): "1"} if "badge" in table else {}
        if "bonus_percent" in table:
            badges |= {"Sale": "1", "SaleValue": f"+{table.integer('bonus_percent')}"}
        self._item(pack_id, table.text("name"), f"{amount} gems", CURRENCY, amount, GEMS, size, **badges)
        self._sell("store_currency_hard", table, "cents")
        return amount

    def _cash_pack(self, table, size):
        table.require("vcp_sc" in table.text("id"), 'analytics know a cash pack by "vcp_sc" in its id')
        seconds = cash_seconds(table, "minutes")
        self._item(claim_id(self._ids, table), table.text("name"), table.text("label"), CURRENCY, seconds, CASH, size)
        self._sell("store_currency_soft", table, "gems")
        return seconds

    def _booster(self, table):
        booster_id = claim_id(self._ids, table)
        effect, minutes = table.choice("effect", EFFECTS), table.number("minutes")
        times = 1 if effect == "minerals" else table.integer("times", low=2)
        table.require(booster_id != CAMPAIGN_BOOSTER or (effect, times, minutes) == ("ad_campaign", 2, 10),
                      "the game looks for a x2 ad_campaign of 10 minutes")
        self._item(booster_id, table.text("name"), table.text("name"), BOOST, 1)
        if "gems" in table:
            table.require("vcp_booster" in booster_id, 'analytics know a booster on sale by "vcp_booster" in its id')
            self._sell("store_booster", table, "gems")
        category, kind = EFFECTS[effect]
        return {"Id": booster_id, "Segment": "Consumable", "Category": category, "Type": kind,
                "MultiplierValue": str(times), "Duration": minutes}

    def _trial(self, table):
        trial = {"Id": claim_id(self._ids, table), "Title": table.text("title"), "Info": table.text("info"),
                 "Duration": table.integer("minutes")}
        self._item(trial["Id"], trial["Title"], trial["Info"], ADS, trial["Duration"])
        return trial

    def _offer(self, table, offer_type, store, forever=False):
        offer_id, name, info = claim_id(self._ids, table), table.text("name"), table.text("info")
        gives = table.table("gives")
        gives.require(list(gives), "is empty")
        for key in gives:
            self._item(f"{offer_id}_{key}", name, info, **self._goods(gives, key, forever))
        self.catalog.append({
            "ItemId": offer_id,
            "ItemClass": "Offer",
            "DisplayName": name,
            "Description": info,
            "Tags": ["OfferItem"],
            "CustomData": json.dumps({"OfferType": offer_type, "ProductType": product_type(forever)}),
            "Bundle": {"BundledItems": [f"{offer_id}_{key}" for key in gives]},
        })
        self._sell(store, table, "cents")
        return {"Id": offer_id, "Name": name, "AssetType": table.text("art"), "OfferType": OFFER_TYPES[offer_type],
                "OfferInformation": info}

    def _goods(self, gives, key, forever):
        if key == "ad_free_minutes":
            minutes = gives.integer(key, low=0)
            gives.require((minutes == 0) == forever, f"{key} is 0 for a permanent offer, and for no other")
            return {"kind": ADS, "amount": minutes, "forever": forever}
        if key == "manager_minutes":
            return {"kind": MANAGER, "amount": gives.integer(key), "forever": forever}
        gives.require(key in ("gems", "cash_minutes"), f"{key} is nothing that an offer can give")
        currency, amount = (GEMS, gives.integer(key)) if key == "gems" else (CASH, cash_seconds(gives, key))
        # It is pictured as the largest pack that it is worth.
        size = sum(pack <= amount for pack in self._pack_amounts[currency][1:])
        return {"kind": CURRENCY, "amount": amount, "currency": currency, "size": size}

    def _starter(self, table):
        offers = [
            self._offer(offer, "Starter", "store_offer")
            | {"Duration": offer.integer("hours"), "SplashInformation": offer.text("splash")}
            for offer in table.tables("offers")
        ]
        return {
            "RequiredSessionsForInitialization": table.integer("sessions_before_first", low=0),
            "OfferSequence": [offer["Id"] for offer in offers],
            "OfferConfigs": offers,
        }

    def _super_deal(self, table):
        offer = self._offer(table, "SuperDeal", "store_offer")
        offer["Type"] = offer.pop("OfferType")
        return offer | {"Duration": table.number("hours"), "MultiplierValue": table.integer("value"),
                        "CooldownHours": table.integer("cooldown_hours")}

    def _entitlement(self, table, offer_type, key):
        table.require(list(table.table("gives"))[:1] == [key], f"gives must begin with {key}")
        forever = table.flag("forever")
        offer = self._offer(table, offer_type, f"store_{offer_type.lower()}_offer", forever)
        return offer | {"UseType": "Durable" if forever else "Consumable"}
