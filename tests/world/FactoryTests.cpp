/*
 * Follows a factory line from the ship's minerals through the storage and the workers to cash, and
 * covers the upgrades and hints on its panel. Many tests write storage, rates or cash straight
 * into the data, run a known stretch of time and then compare data, controller states and visible
 * nodes. Two of them also kill the game and read back what was saved.
 */
#include "WorkerTest.h"
#include "data/booster/BoosterRepository.h"
#include "engine/render/Text.h"
#include "support/game/SentAnalytics.h"
#include "world/factory/FactoryController.h"
#include "world/factory/FactoryWorkerContainerUI.h"
#include "world/product/ProductHelper.h"
#include "world/transporter/TransporterController.h"

namespace vantrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class FactoryTest : public WorkerTest {
protected:
    static Node& Panel() { return Find("Factory_(" + Factory().Id + ")"); }
    static FactoryController& Line() { return *Panel().GetComponent<FactoryController>(); }
    static TransporterController& Ship() { return *Line().TransporterController(); }
    static TransporterDbo& ShipDbo() { return *Factory().TransporterDbo; }
    static std::string Button(std::string_view prefix) { return fmt::format("{}_{}", prefix, Factory().Id); }
    // Searches within this factory's panel, so nodes of the same name elsewhere do not count.
    static bool PanelShows(const std::string& path) { return Panel().Find(path, true) != nullptr; }
    static std::string TextOf(const std::string& path) {
        return std::string(Panel().Find(path)->GetComponent<Text>()->Value());
    }

    bool RunUntilShip(TransporterState state) {
        return RunUntil([=] { return Ship().Model()->State == state; });
    }
};

TEST_F(FactoryTest, MineralsBecomeCashInAFactoryBuiltByTaps) {
    StartGame();
    // Created before the tap so that it is there when the unlocking is reported.
    SentAnalytics sent;
    Tap(Button("BtnUnlock"));
    RunFor(2);
    EXPECT_THAT(sent.Lines(AnalyticsSink::Firebase), Contains(HasSubstr(R"(UnlockedFactory {"factory_id":1)")));
    EXPECT_FALSE(PanelShows("LockedContainer"));
    EXPECT_FALSE(PanelShows(Button("BtnStart_Transporter")));
    EXPECT_EQ(Station(0).AnchoredPosition, (Vec2{110, 0}));
    EXPECT_NEAR(Find("Strip/Content").AnchoredPosition.X, 0, 1);

    Tap(Named("BtnUnlock", 0));
    RunFor(1);
    ASSERT_TRUE(RunUntil([] { return Cash() > 0; }));
    // The wait ends at the first cash to arrive, so the sum must be the price of a single product.
    EXPECT_DOUBLE_EQ(Cash(), ProductHelper::GetUnitPrice(*Worker().ProductDbo, true));

    KillGame();
    EXPECT_TRUE(Factory().IsUnlocked());
}

TEST_F(FactoryTest, AStepTakesWhatWorkingWorkersNeedAndSharesOutAShortage) {
    StartWith(3);
    // Measures one frame of a quarter second on its own. The products begun earlier are cleared
    // between the two frames, so whatever the workers hold afterwards was made in the measured
    // one.
    const auto step = [&](double storage) {
        // A long frame takes whatever had gathered, so that the next one is a step of its own length.
        Factory().MineralStorage = 0;
        RunFrames(1, 0.25f);
        for (int slot = 0; slot < 3; ++slot)
            Worker(slot).ProductFraction = 0;
        Factory().MineralStorage = storage;
        RunFrames(1, 0.25f);
    };
    Worker(2).MechState = WorkerMechState::WorkerMalfunction;
    // The third worker is out of order and is left out: it must neither draw minerals nor make
    // anything.
    const double need = (Worker(0).MineralRequirementPerSecond + Worker(1).MineralRequirementPerSecond) * 0.25;

    // With three times the need in store, one share is used and two remain.
    step(need * 3);
    EXPECT_NEAR(Factory().MineralStorage, need * 2, need * 1e-6);
    EXPECT_NEAR(Worker(1).ProductFraction, Worker(1).ProductProducePerSecond * 0.25, 1e-6);
    EXPECT_EQ(Controller(1).State(), WorkerState::Running);
    EXPECT_EQ(Worker(2).ProductFraction, 0);
    EXPECT_EQ(Controller(2).State(), WorkerState::Sleep);

    // A shortage is shared in proportion, not first come, first served. If the two needed 0.5 and
    // 1.5, a storage of 1.2 would give them 0.3 and 0.9, so both make 60 percent of their usual
    // output. Both then sleep, as nothing is left.
    step(need * 0.6);
    EXPECT_EQ(Factory().MineralStorage, 0);
    for (const int slot : {0, 1}) {
        EXPECT_NEAR(Worker(slot).ProductFraction, Worker(slot).ProductProducePerSecond * 0.25 * 0.6, 1e-6);
        EXPECT_EQ(Controller(slot).State(), WorkerState::Sleep);
    }
}

TEST_F(FactoryTest, ProductionWaitsOutADeliveryThatFoundTheStorageEmpty) {
    StartWith(1);
    Factory().MineralStorage = 0;
    double delivered = 0;
    // Adds up the minerals as they are unloaded, to compare the ship's account with the storage.
    Ship().OnMineralDeployEvent.Add(
        this, [&](const TransporterMineralDeployEventArgs& args) { delivered += args.MineralCount; });

    ASSERT_TRUE(RunUntilShip(TransporterState::Deploy));
    RunFor(1);
    EXPECT_TRUE(PanelShows("Beam"));
    // Storage equals everything delivered so far, so the sleeping worker has used none of it while
    // the beam is on.
    EXPECT_DOUBLE_EQ(Factory().MineralStorage, delivered);
    EXPECT_EQ(Controller(0).State(), WorkerState::Sleep);

    ASSERT_TRUE(RunUntilShip(TransporterState::Collect));
    // The ship turns back to collecting only after its whole load is down, and the worker wakes
    // shortly after.
    EXPECT_NEAR(delivered, ShipDbo().MineralCapacity, 1e-9);
    EXPECT_FALSE(PanelShows("Beam"));
    RunFor(0.3);
    EXPECT_EQ(Controller(0).State(), WorkerState::Running);
}

TEST_F(FactoryTest, TheShipWaitsOverAFullStorageHoweverLarge) {
    StartWith(0, 1e250);
    ASSERT_TRUE(Line().Upgrade(10000));
    ASSERT_TRUE(Ship().Upgrade(10000));
    RunFor(20);
    // Compared for exact equality: even at these sizes the storage must stop at its capacity,
    // neither just short of it nor beyond.
    EXPECT_EQ(Factory().MineralStorage, Factory().MineralCapacity);
    EXPECT_EQ(Ship().Model()->State, TransporterState::Collect);

    // Half the storage is room enough, and the waiting ship must begin to unload within a quarter
    // of a second.
    Factory().MineralStorage /= 2;
    RunFor(0.25);
    EXPECT_EQ(Ship().Model()->State, TransporterState::Deploy);

    for (const std::string& button : {Button("BtnUpgrade"), Button("BtnUpgrade_Transporter")}) {
        EXPECT_EQ(TextOf(button + "/Label"), "MAX");
        EXPECT_FALSE(PanelShows(button + "/UpgradeArrow"));
    }
}

TEST_F(FactoryTest, UnlimitedMineralsRunTheLineOnAnEmptyStorage) {
    StartWith(1);
    Factory().MineralStorage = 0;
    BoosterConfigDbo booster;
    booster.Category = BoosterCategory::Booster;
    booster.Type = BoosterType::Unlimited_Mineral;
    booster.MultiplierValue = "1";
    booster.Duration = 10;
    Repositories().Booster->CreateOrUpdateBoosterGroupDbo(booster);
    RunFor(10);
    // The ship has left nothing in store either, so the cash was earned without stored minerals.
    // The label shows a time in place of the amount.
    EXPECT_EQ(Factory().MineralStorage, 0);
    EXPECT_GT(Cash(), 0);
    EXPECT_THAT(TextOf("TxtMineralStorage"), testing::MatchesRegex("..:..:.."));
}

TEST_F(FactoryTest, UpgradesArePaidSavedAndOfferedOnlyWhenAffordable) {
    StartWith(0);
    EXPECT_FALSE(Line().Upgrade(1));
    EXPECT_FALSE(Ship().Upgrade(1));
    EXPECT_FALSE(PanelShows(Button("BtnUpgrade") + "/UpgradeArrow"));

    // The price of reaching level 11 from level 1, ten levels in all. If it were 1000, the cash
    // would be 1001: ten levels can be bought, an eleventh cannot, and 1 remains.
    const double price = Line().Model()->GetUpgradePrice(11);
    SetCash(price * 1.001);
    EXPECT_TRUE(PanelShows(Button("BtnUpgrade") + "/UpgradeArrow"));
    EXPECT_EQ(Line().Model()->GetMaxPurchasableUpgradeCount(), 10);
    EXPECT_TRUE(Line().Upgrade(10));
    EXPECT_NEAR(Cash(), price * 0.001, 1e-6);
    EXPECT_EQ(TextOf(Button("BtnUpgrade") + "/Label"), "LEVEL 11");

    // Likewise the price of five levels, from 1 to 6, with nothing to spare.
    SetCash(Ship().Model()->GetUpgradePrice(6));
    EXPECT_TRUE(Ship().Upgrade(5));
    const double capacity = ShipDbo().MineralCapacity;

    RunFrames(1);
    KillGame();
    // Read after the kill, so these values come from the save and not from the objects changed
    // above.
    EXPECT_EQ(Factory().Level, 11);
    EXPECT_EQ(ShipDbo().Level, 6);
    EXPECT_DOUBLE_EQ(ShipDbo().MineralCapacity, capacity);
}

TEST_F(FactoryTest, EachExclamationMarkGoesWithTheUpgradeThatMendsTheSupply) {
    StartWith(4, 1e100);
    const auto marks = [] { return std::vector{PanelShows("ImgExclamationFactory"), PanelShows("ImgExclamation")}; };
    EXPECT_THAT(marks(), ElementsAre(true, true));
    // Called directly, which applies the levels without a purchase. The ship's upgrade clears its
    // own mark and leaves the factory's standing.
    Ship().OnUpgradeComplete(200);
    EXPECT_THAT(marks(), ElementsAre(true, false));
    Line().OnUpgradeComplete(200);
    EXPECT_THAT(marks(), ElementsAre(false, false));
}

TEST_F(FactoryTest, TheFirstOfEqualWorkersLeadsAndOnlyPricesCountThoseNotBought) {
    StartWith(3);
    // Takes one of the controller's questions as a member pointer and returns the slots that
    // answer yes. A tie that was not settled would show up as two slots.
    const auto leaders = [](bool (FactoryController::*leads)(const WorkerDbo&) const) {
        std::vector<int> slots;
        for (const auto& worker : Factory().WorkerDboList)
            if ((Line().*leads)(*worker))
                slots.push_back(worker->SlotIndex);
        return slots;
    };
    // Slots 1 and 2 tie, and the lower slot must win. Slot 5 needs still less but has not been
    // bought, so it is passed over.
    Worker(1).MineralRequirementPerSecond = Worker(2).MineralRequirementPerSecond = 0.01;
    Worker(5).MineralRequirementPerSecond = 0.001;
    EXPECT_THAT(leaders(&FactoryController::IsWorkerDbo_LowestMineralReq), ElementsAre(1));
    EXPECT_THAT(leaders(&FactoryController::IsWorkerDbo_LowestCost), ElementsAre(0));
    // Prices are compared across the unbought as well: slot 7 leads although just the first three
    // are owned.
    EXPECT_THAT(leaders(&FactoryController::IsWorkerDbo_ExpensiveProduct), ElementsAre(7));
    Worker(4).ProductProducePerSecond = 1e-30f;
    EXPECT_THAT(leaders(&FactoryController::IsWorkerDbo_HighestGain), ElementsAre(4));
}

TEST_F(FactoryTest, TheArrowCentresTheWorkerForSaleEvenPastTheEndOfTheHall) {
    StartWith(3);
    Starve();
    Node& content = *Panel().Find("Strip/Content");
    const float width = Panel().Find("Strip")->GetComponentInParent<FactoryWorkerContainerUI>()->Node().Size().X;
    // The strip moves towards negative X, and this is where its right edge meets that of the view.
    // A view of 1080 and a strip of 2400 would give -1320.
    const float end = width - content.Size().X;
    for (const int slot : {3, 6, 7}) {
        // The slots before the one under test are marked as bought, so that it is the next for
        // sale.
        for (int bought = 3; bought < slot; ++bought)
            Worker(bought).Locked = false;
        Worker(slot).PurchaseState = WorkerPurchaseState::Available;
        content.AnchoredPosition.X = 0;
        SetCash(Worker(slot).Price);
        RunFrames(1);
        Tap("BtnSnap");
        // Keeps the lowest X reached, because a strip that springs back no longer shows how far it
        // went.
        float furthest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1);
            furthest = std::min(furthest, content.LocalPosition().X);
        }
        // Past the end of its travel the strip is pulled back while it runs, and springs back after.
        const float centred = width / 2 - static_cast<float>(slot + 1) * 280;
        // Within its travel the strip must reach the centre exactly. Beyond it, more than half of
        // the extra way is enough: with an end of -1320 and a centre of -1420, it must pass -1370.
        if (centred >= end)
            EXPECT_NEAR(furthest, centred, 0.5f) << slot;
        else
            EXPECT_LT(furthest, (end + centred) / 2) << slot;
        RunFor(1);
        // Both values are negative offsets, so the larger one is the nearer: the strip rests at
        // the centre if it can, otherwise at its end.
        EXPECT_NEAR(content.LocalPosition().X, std::max(centred, end), 0.5f) << slot;
    }
}

TEST_F(FactoryTest, TheArrowAtTheEdgeScrollsToTheWorkerForSale) {
    StartWith(7);
    Starve();
    EXPECT_FALSE(PanelShows("BtnSnap"));
    // The arrow was missing for want of cash; the exact price of the last worker brings it out.
    SetCash(Worker(7).Price);
    RunFrames(1);
    Tap("BtnSnap");
    RunFor(1);
    EXPECT_FALSE(PanelShows("BtnSnap"));
    // The worker's own button has to take the tap, which shows that the scroll brought it within
    // reach.
    Tap(Named("BtnUnlock", 7));
    EXPECT_TRUE(RunUntil([] { return !Worker(7).Locked; }, 1));
}

} // namespace
} // namespace vantrel
