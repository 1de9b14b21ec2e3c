"""The claw machine's settings, and its state before the first play."""

from .rewards import CASH, CURRENCY, GEMS
from .source import Table

ID = "ClawMachine"
PRIZES = ["HCSmall", "HCMedium", "HCLarge", "SCSmall", "SCMedium", "SCLarge", "MiniChestLarge", "BoostLarge"]


def prize_amounts(table):
    return {kind: table.table("prizes").table(kind).integer("worth") for kind in PRIZES}


def settings(table, first_sector):
    claws, heap, chest, prizes = (table.table(key) for key in ["claws", "heap", "chest", "prizes"])
    shares = {f"{kind}DropRatio": prizes.table(kind).number("share", high=1) for kind in PRIZES}
    prizes.require(sum(shares.values()) < 1.001, "the shares add up to more than 1")
    prizes.require(max(shares.values()) >= 0.1, "one share must be at least 0.1, or a small gap is never filled")
    pictures = chest.each("pictures", Table.choice, 3, choices=first_sector.products())
    return {
        "Id": ID,
        "PrizePoolRefreshDuration": heap.integer("renew_seconds"),
        "PrizePoolRefreshThreshold": heap.integer("renew_below_percent", high=100),
        "MaxTicketCount": claws.integer("most"),
        "TicketRefreshDuration": claws.integer("regrow_seconds"),
        "TicketIncreaseCount": claws.integer("regrow_count"),
        "AdTicketIncreaseCount": claws.integer("refill_count"),
        "RefillTicketsWithHCPrice": claws.integer("refill_gems"),
        "RefillTicketWithHCCount": claws.integer("refill_count"),
        "MiniChestRewardConfigList": [
            {"Type": CURRENCY, "SubType": currency, "AmountList": chest.each(key, Table.integer)}
            for currency, key in [(CASH, "seconds"), (GEMS, "gems")]
        ],
        # The machine takes these as sprite names.
        "ProductIdList": [f"Image_{product}_1" for product in pictures],
        **shares,
    }


def limits(table):
    """What the backend allows for the claws that it saw used."""
    return {
        "PrizesPerGrab": table.table("claws").integer("grab_holds"),
        "PrizesPerChest": table.table("chest").integer("prizes_to_fill"),
    }


def first_state(table, config, never):
    size = table.table("heap").integer("size")
    regrow, renew = float(config["TicketRefreshDuration"]), float(config["PrizePoolRefreshDuration"])
    return {"Id": ID, "MiniGameData": {
        "Id": ID,
        "PrizeData": {
            "IsActive": False,
            "RemainingPrizeCount": size,
            "MaxPrizeCount": size,
            "DropThreshold": size * config["PrizePoolRefreshThreshold"] // 100,
            "DropTimerDuration": renew,
            "DropTimerLeft": renew,
            "RewardItemDataList": [],
        },
        "TicketData": {
            "RemainingTicket": config["MaxTicketCount"],
            "MaxTicket": config["MaxTicketCount"],
            "TicketGain": config["TicketIncreaseCount"],
            "TicketGainTimerDuration": regrow,
            "TicketGainTimerLeft": regrow,
        },
        "MiniChestData": {"CurrentProgress": 0, "MaxProgress": table.table("chest").integer("prizes_to_fill")},
        "LastOnlineTime": never,
        "IsFirstPlay": True,
    }}
