"""Runs the content generator on the real content, and on copies with one fault each."""

import json
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "assets" / "content"

sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "tools"))

from content_gen import ContentError, generate

SECTOR_1, SECTOR_2 = "sectors/sector_1.toml", "sectors/sector_2.toml"

# The file, a text in it, what replaces that text, and what the complaint must say.
FAULTS = [
    ("game.toml", "[support]", "[support", "game.toml: "),
    (SECTOR_1, '"Juicy Steak", ', "", "Factory_Meat: Meat_Worker_Cow: levels must have 6 entries"),
    (SECTOR_1, 'name = "Moozo"', "name = 7", "Meat_Worker_Cow: name must be a text"),
    (SECTOR_1, 'name = "Moozo"', 'name = "Moozo", nmae = "Moo"', "Meat_Worker_Cow: nmae is not a known key"),
    (SECTOR_1, "Meat_Worker_Sheep", "Meat_Worker_Lamb", "needs Meat_Worker_Sheep"),
    (SECTOR_2, "Product_Bulb", "Product_Cow", "Electronics_Worker_Bulb: the id Product_Cow is used twice"),
    ("economy.toml", "cost_rate =", "cost_rate = 1 #", "workers: cost_rate must be above 1"),
    ("economy.toml", "cost_rate =", "cost_rate = 3 #", "its amounts pass 1e+305"),
    ("economy.toml", "cost_rate =", "cost_rate = 30 #", "sector 1 leave the range"),
    ("economy.toml", "payback_rate =", "payback_rate = 1.2 #", "Meat_Worker_Cow: its payback time outgrows a float"),
    ("economy.toml", "payback_rate =", "payback_rate = 1.145 #", "Meat_Worker_Cow: its product's price does not rise"),
    ("economy.toml", "every = 1,", "every = 0,", "products_per_second: every must be at least 1"),
    ("economy.toml", "last_load =", "last_load = 300 #", "Factory_Meat: its transporter can never feed"),
    ("economy.toml", "first_cost = 0", "first_cost = 1e20 #", "Factory_Meat: the tutorial's upgrades cost"),
    ("economy.toml", "seconds = 60", "seconds = 1e20", "Factory_Meat: its base-station cost does not rise"),
    ("economy.toml", "loads_stored =", "loads_stored = 1 #", "Factory_Meat: level 2 must beat the fixed level 1"),
    ("economy.toml", "\nhours =", "\nhours = [1, 2, 3, 4, 24] #", "research: hours[4] must be at most 23"),
    ("economy.toml", "worker_levels =", "worker_levels = [12, 20, 30, 40, 50] #", "researches Product_Cow"),
    ("rewards.toml", "tutorial_gems =", "tutorial_gems = 1 #", "tutorial_gems must pay for skipping"),
    ("rewards.toml", "UFO_AD", "# UFO_AD", "ads: UFO_AD is missing"),
    ("store.toml", "minutes = 1440, gems =", "minutes = 1440, gems = 999999 }, #", "gems of vcp_sc_6"),
    ("store.toml", "times = 2, minutes = 10", "times = 3, minutes = 10", "Ad_Campaign_600: the game looks for"),
    ("store.toml", "ad_free_minutes = 0", "ad_free_minutes = 5", "iap_offer_removeads_forever: gives:"),
    ("claw_machine.toml", "Product_Donut", "Product_Crown", 'can\'t be "Product_Crown"'),
    ("game.toml", "until = [11, 2]", "until = [11, 31]", "Halloween: until is not a day"),
    ("tutorial.toml", "PopupShow WorkerPopup", "PopupShow WorkersPopup", "Core: steps: 19: until: WorkersPopup"),
    ("tutorial.toml", "[Sector.steps.9]", "[Sector.steps.10]", "Sector: steps: 9 is missing"),
]


class ContentTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.built = generate(CONTENT)

    def setUp(self):
        self.scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def edited(self, name, old, new):
        folder = shutil.copytree(CONTENT, self.scratch / "content", dirs_exist_ok=True)
        text = (folder / name).read_text()
        self.assertIn(old, text)
        (folder / name).write_text(text.replace(old, new, 1))
        return folder

    def run_tool(self, content):
        command = [sys.executable, ROOT / "tools" / "content.py", content, self.scratch / "out"]
        return subprocess.run(command, capture_output=True, text=True)

    def test_writes_each_document_under_its_key(self):
        self.assertEqual(self.run_tool(CONTENT).returncode, 0)
        for key, document in self.built.items():
            self.assertEqual(json.loads((self.scratch / "out" / f"{key}.json").read_text()), document)

    def test_bad_content_fails_the_run_and_writes_nothing(self):
        result = self.run_tool(self.edited(SECTOR_2, '"Light Bulb"', '""'))
        self.assertEqual(result.returncode, 1)
        self.assertIn("sector_2.toml: Factory_Electronics: Electronics_Worker_Bulb: levels[0] is empty", result.stderr)
        self.assertFalse((self.scratch / "out").exists())

    def test_each_fault_is_refused_by_name(self):
        for name, old, new, complaint in FAULTS:
            with self.subTest(new):
                with self.assertRaises(ContentError) as caught:
                    generate(self.edited(name, old, new))
                self.assertIn(complaint, str(caught.exception))

    def test_an_edit_renews_the_settings_that_it_touches_and_no_progress(self):
        for name, old, new, expected in [
            ("economy.toml", "hiring_fee =", "hiring_fee = 77 #", {"WorkerConfig"}),
            ("rewards.toml", "AD_CAMPAIGN_X2_CASH = { limit = ", "AD_CAMPAIGN_X2_CASH = { limit = 1", {"PlayFabTitle"}),
            (SECTOR_1, "Moozo", "Moozilla", set()),
        ]:
            with self.subTest(new):
                built = generate(self.edited(name, old, new))
                renewed = [key for key in built if built[key].get("Version") != self.built[key].get("Version")]
                self.assertEqual({key.rpartition("/")[2] for key in renewed}, expected)

    def test_the_stores_and_offers_name_only_what_the_catalogue_holds(self):
        backend = self.built["backend"]
        tags = {item["ItemId"]: item["Tags"] for item in backend["Catalog"]}
        self.assertEqual(len(tags), len(backend["Catalog"]))
        sold = {}
        for store in backend["Stores"]:
            of_offers = json.loads(store["MarketingData"]["Metadata"])["StoreItemType"] == "1"
            self.assertTrue(store["Store"], store["StoreId"])
            sold |= {entry["ItemId"]: ["OfferItem" if of_offers else "StoreItem"] for entry in store["Store"]}
        self.assertEqual(sold, {item: tags[item] for item in sold})
        offers = [offer for group in backend["OfferConfig"].values() for offer in group["OfferConfigs"]]
        for offer in offers + backend["SuperDeals"]:
            self.assertEqual(sold[offer["Id"]], ["OfferItem"])
        for item in backend["Catalog"]:
            for part in item.get("Bundle", {}).get("BundledItems", []):
                self.assertEqual(tags[part], ["StoreItem"])

    def test_a_first_start_without_a_connection_has_all_its_settings(self):
        common = {key.rpartition("/")[2]: document for key, document in self.built.items()}
        self.assertEqual(len(common["PlayFabTitle"]["Title"]), 21)
        self.assertEqual(len(common["Ad"]["AdDboList"]), 10)
        self.assertEqual(len(common["ABTesting"]["ABTestingDboList"]), 13)
        self.assertEqual(common["Booster"]["Version"], "3.0")

    def test_tutorial_steps_chain_and_keep_their_stored_forms(self):
        parts = self.built["Data/Common/Tutorial"]["TutorialPartDboList"]
        for part in parts:
            steps = part["StepDboList"]
            self.assertEqual(steps[0]["ActionDataStart"]["ActionCountTarget"], 0)
            for before, step in zip(steps, steps[1:]):
                self.assertEqual(step["ActionDataStart"], before["ActionDataComplete"])
        core = {step["Id"]: step for step in parts[0]["StepDboList"]}
        self.assertEqual(core[7]["ActionDataComplete"]["DepartmentType"], "Worker")
        self.assertEqual(core[20]["ActionDataComplete"]["DepartmentType"], 3)
        self.assertEqual(
            core[19]["UIData"]["Info"]["Text"],
            '<color="black"><color=#A70DE6>UPGRADE</color> workers \nto <color=#A70DE6>EARN</color> more!</color>',
        )
        # The A/B test puts the factory's text on the ship's upgrade, which therefore must have no bubble.
        self.assertEqual(core[11]["UIData"]["Type"], "Arrow")


if __name__ == "__main__":
    unittest.main()
