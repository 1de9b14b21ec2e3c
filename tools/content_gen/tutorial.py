"""The tutorial document, and the A/B tests, two of which repeat parts of it."""

import re

from .source import Table
from .world import SECTOR_IDS

# Each part's number and its count of steps, both fixed by the game's code.
PARTS = {"Core": (1, 22), "BaseStation": (2, 5), "Store": (3, 4), "Product": (4, 7), "Sector": (5, 9)}

DEPARTMENTS = {"Factory": 1, "Transporter": 2, "Worker": 3, "BaseStation": 4}
MENUS = {"Store": 0, "Product": 1, "Home": 2, "Galaxy": 3}
POPUPS = {
    "FactoryPopup": 3, "WorkerPopup": 4, "TransporterPopup": 5, "BaseStationPopup": 6, "ProductPopup": 7,
    "ProductResearchCompletePopup": 9, "AdCampaignPopup": 11, "SectorDiscoveredPopup": 29,
    "FreeTutorialGemRewardPopup": 40,
}
TARGET_TYPES = {"tap": 0, "tab": 1, "look": 2}

# The kinds that only start a part, and count as having happened already.
PART_STARTS = ["Default", "SoftCurrencyChange"]

EXPERIMENTS = ["Intro", "TutorialArrow", "TutorialPartStartv2", "TutorialText", "Rocket", "WorkerUnlockCost",
               "OfferDelay", "Tutorial", "ExplodingAnimation", "SectorTutorial", "ClawMachinev2", "RemoveAdsv2",
               "WorkerClickv2"]

STRESS_COLOUR = "#A70DE6"
ARROW_ROOM = 215.0
TAIL_ROOM = 64.0  # The tail's length: it points at what is to be tapped, and leaves it clear.
BUBBLE_GAP = 40.0


def as_written(words):
    return {word: word for word in words}


def action_fields(sectors):
    """For each kind of action, its fields, and for each field what may be written and how that is stored."""
    factories = [factory for sector in sectors for factory in sector.factories]
    workers = [worker for factory in factories for worker in factory.workers]
    factory = {"FactoryId": as_written(factory.id for factory in factories)}
    product = {"ProductId": as_written(worker.product for worker in workers)}
    sector = {"SectorId": as_written(SECTOR_IDS)}
    departments = as_written(["BaseStation", *(each.id for each in factories + workers)])
    departments |= as_written(each.transporter for each in factories)
    counts = {str(count): count for count in range(1, 101)}
    return {
        **dict.fromkeys([*PART_STARTS, "RewardClaimAdCampaign", "RewardClaimGem"], {}),
        **dict.fromkeys(["PopupShow", "PopupHide"], {"PopupName": POPUPS}),
        **dict.fromkeys(["ProductResearchStart", "ProductResearchComplete"], product),
        **dict.fromkeys(["TransporterStart", "TransporterDeploy"], factory),
        **dict.fromkeys(["SectorUnlockStart", "SectorUnlockComplete", "SectorChange", "SectorDownload"], sector),
        "UnlockDepartment": {"DepartmentType": as_written(DEPARTMENTS), "DepartmentId": departments},
        "UpgradeDepartment": {"DepartmentType": DEPARTMENTS, "DepartmentId": departments, "ActionCountTarget": counts},
        "MenuShow": {"MenuId": MENUS},
        "WorkerShown": {"FactoryId": as_written(counts), "WorkerId": as_written(counts)},
        "FactoryStorageChange": factory | {"ChangeState": as_written(["Empty", "Full"])},
        "WaitDuration": {"ActionCountTarget": counts},
        "PanelChange": {"PanelName": as_written(["Factory", "Buildings"])},
        "VideoShow": {"VideoName": None},
    }


def new_action(kind):
    return {"Type": kind, "ActionCount": 0, "ActionCountTarget": 0 if kind in PART_STARTS else 1}


def read_action(table, key, kinds):
    kind, *words = table.text(key).split()
    table.require(kind in kinds, f"{key}: {kind} is no kind of action")
    table.require(len(words) == len(kinds[kind]), f"{key}: {kind} takes {', '.join(kinds[kind]) or 'no values'}")
    action = new_action(kind)
    for word, (field, stored) in zip(words, kinds[kind].items()):
        table.require(stored is None or word in stored, f"{key}: {word} is no {field}")
        action[field] = stored[word] if stored else word
    return action


def rich_text(table):
    text = re.sub(r"\*([^*]+)\*", rf"<color={STRESS_COLOUR}>\1</color>", table.text("say", ""))
    table.require("*" not in text, "say has a * without its partner")
    return text and f'<color="black">{text}</color>'


def bubble(side, offset):
    above = side == "Top"
    near_edge = "Bottom" if above else "Top"
    return {
        "BubblePivotHorizontal": "Center",
        "BubblePivotVertical": near_edge,
        "BubbleHorizontalPercentage": 50.0,
        "BubbleVerticalPercentage": 100.0 if above else 0.0,
        "BubbleHorizontalOffset": 0.0,
        "BubbleVerticalOffset": offset if above else -offset,
        "BubbleTailPosition": near_edge,
        "BubbleTailRotation": "Left",
        "BubbleTailPercentage": 50.0,
    }


def overlay(table, action):
    """What a step shows, and the nodes that it leaves lit. To show nothing is a bubble without a text."""
    how = next((key for key in TARGET_TYPES if key in table), "look")
    target, text, side = table.text(how, ""), rich_text(table), table.choice("side", ["Top", "Bottom"], "Top")
    arrow = table.choice("arrow", ["Top", "Bottom", "Left", "Right"], side)
    table.require(how != "look" or "arrow" not in table, "arrow needs a target to tap: tap or tab")
    table.require(target or not text, "say needs a target: tap, tab or look")
    lit = []
    if action["Type"] == "VideoShow":
        text = action["VideoName"]
        shown = {"Type": "Video", "VideoName": text}
    elif how == "look":
        shown = {"Type": "Bubble", **bubble(side, BUBBLE_GAP)}
    else:
        # The bubble leaves room for an arrow that points from its side.
        room = ARROW_ROOM if arrow == side else TAIL_ROOM
        shown = {"Type": "Full", **bubble(side, room)} if text else {"Type": "Arrow"}
        shown["ArrowPosition"] = arrow
        if table.flag("dim", True):
            lit = (table.each("light", Table.text) if "light" in table else []) + [target]
    common = {"ActionObjectData": {"Type": TARGET_TYPES[how], "Name": target}, "Info": {"Text": text}}
    return shown | common | {"ActionType": action["Type"]}, lit


def read_part(table, name, kinds):
    part_id, count = PARTS[name]
    steps = []
    start = new_action("Default")
    for number in range(1, count + 1):
        step = table.table("steps").table(str(number))
        action = read_action(step, "until", kinds)
        step.require(action["Type"] not in PART_STARTS, f"no step can end on {action['Type']}")
        step.require(number > 1 or step.flag("save"), "the first step must save: an interrupted part falls back on it")
        shown, lit = overlay(step, action)
        steps.append({
            "Id": number,
            "IsSavePoint": step.flag("save"),
            "UIData": shown,
            "State": "Wait",
            "MaskData": {"MaskableObjects": lit, "IsWaitingAnimation": False},
            "ActionDataStart": start,
            "ActionDataComplete": action,
        })
        start = action
    starts = read_action(table, "starts", kinds)
    return {"Id": part_id, "State": "Wait", "StepDboList": steps, "ActionDataStart": starts}


def read_parts(table, sectors):
    """The parts by name, in playing order."""
    table.require(sorted(table) == sorted(PARTS), f"the parts must be {', '.join(PARTS)}")
    kinds = action_fields(sectors)
    return {name: read_part(table.table(name), name, kinds) for name in table}


def tutorial_document(parts):
    return {
        "TutorialPartDboList": [parts[name] for name in PARTS],
        "TutorialOrderDbo": {"TutorialPartOrderList": [part["Id"] for part in parts.values()]},
    }


def experiment_document(table, parts):
    def payload(test):
        values = table.table(test)
        if test == "TutorialText":
            return {"PartDboList": [step_texts(values.table(name), parts[name]) for name in PARTS if name in values]}
        fields = {key: values.get(key, [bool, int, float, list], "a flag, a number or a list") for key in values}
        if test == "TutorialPartStartv2":
            fields["TutorialPartOrderList"] = list(parts)
            fields["PartDboList"] = [
                {"PartId": name, "ActionDataStart": parts[name]["ActionDataStart"]} for name in PARTS
            ]
        return fields

    return {"ABTestingDboList": [
        {"Id": test, "Variant": "Default", "Update": False, "Status": "Waiting", **payload(test)}
        for test in EXPERIMENTS
    ]}


def step_texts(table, part):
    steps = part["StepDboList"]
    texts = {step: steps[table.integer(step, high=len(steps)) - 1]["UIData"]["Info"]["Text"] for step in table}
    return {"PartId": part["Id"], "StepIdTextDict": texts}
