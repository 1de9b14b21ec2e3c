/*
 * Tests the life of a worker and its line: producing, carrying and selling products, being bought,
 * being upgraded, and pointing the player to the next purchase. Most tests starve the workers
 * first, so that only the products they create themselves are on the line and cash moves only when
 * they say so. ChangeState rebuilds the screen, RestartGame closes the game in an orderly way and
 * KillGame stops it without warning, and the three differ in what must be found afterwards.
 */
#include "WorkerTest.h"
#include "backend/ServiceContainer.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "screens/upgrades/WorkerPopup.h"
#include "services/abtesting/ABTestingService.h"
#include "support/game/SentAnalytics.h"
#include "ui/PopupHelper.h"
#include "world/factory/FactoryController.h"
#include "world/product/PoolContainer.h"
#include "world/product/ProductHelper.h"

namespace vantrel {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Step = UpgradeStepControlStepCount;

std::string TextOf(const std::string& name) {
    return std::string(HeadlessHost::Find(name).GetComponent<Text>()->Value());
}

TEST_F(WorkerTest, TheBarPaysProductionOutAtTheWorkersSpeed) {
    StartWith(1);
    Starve();
    int sold = 0;
    Controller(0).ProductSoldEvent.Add(this, [&] { ++sold; });
    const double interval = Worker().GetProductProduceDuration();
    const double cash = Cash();
    Worker().SliderValue = 0;

    // Stands for two and a half products. The bar pays out one per interval, so two are sold and
    // the half stays behind as a slider at 0.5.
    Controller(0).IncreaseProductFraction(2.5);
    RunFor(interval * 0.9);
    EXPECT_TRUE(Controller(0).Products().empty());
    // Takes the total to 2.9 intervals, enough for both products and the remaining half, and the 2
    // seconds let the second product ride to the end.
    RunFor(interval * 2 + 2);

    EXPECT_EQ(sold, 2);
    EXPECT_DOUBLE_EQ(Cash() - cash, 2 * ProductHelper::GetUnitPrice(*Worker().ProductDbo, true));
    EXPECT_NEAR(Worker().SliderValue, 0.5, 0.05);
    EXPECT_LT(Worker().ProductFraction, 1);
}

TEST_F(WorkerTest, AFasterLineRetimesProductsWhereTheyStand) {
    StartWith(4);
    Starve();
    WorkerController& worker = Controller(3);
    worker.SetProductSpeedDuration(1);
    // The argument is a speed, not a time: 1 gives 3.58925 seconds for the way, and 2 further down
    // gives half of that.
    EXPECT_NEAR(worker.Model()->ProductSpeedDuration, 3.58925, 1e-4);

    worker.CreateProduct();
    // A product waits 0.2 seconds before it rides, so this leaves the first one with exactly a
    // quarter of its way behind it.
    RunFor(0.2 + 3.58925 / 4);
    worker.CreateProduct();
    const Ref<ProductController> riding = worker.Products().at(0);
    const Vec2 position = riding->Node().WorldPosition();
    worker.SetProductSpeedDuration(2);

    EXPECT_EQ(riding->Node().WorldPosition(), position);
    // Three quarters of the way at double speed take 0.75 * 3.58925 / 2, about 1.35 seconds. The
    // second product has not set off yet and gets the full 1.79.
    EXPECT_NEAR(riding->Data().SpeedDuration, 0.75 * 3.58925 / 2, 0.03);
    EXPECT_NEAR(worker.Products().at(1)->Data().SpeedDuration, 3.58925 / 2, 1e-4);
    // Past the 1.35 seconds of the first product but short of the second one's wait and ride, so
    // one is sold and one remains.
    RunFor(1.45);
    EXPECT_EQ(worker.Products().size(), 1);
}

TEST_F(WorkerTest, ProductsOnTheLineComeBackWhereTheyWereAndOnlyOnce) {
    StartWith(8);
    Starve();
    Drag(Named("BtnProductSpawn", 2), {-500, 0});
    RunFor(1);
    Controller(7).CreateProduct();
    RunFor(1);
    const Vec2 position = Controller(7).Products().at(0)->Node().LocalPosition();

    // Leaves the planet's screen and comes back within the same run, which is when products on the
    // line must be kept.
    Game::Instance().ChangeState();
    RunFrames(2);
    ASSERT_EQ(Controller(7).Products().size(), 1);
    const ProductController& product = *Controller(7).Products().at(0);
    const float way = position.X - Controller(7).Model()->FactorySellPointLocalX;
    // A product travels 280 units in 1.04463 seconds, and the restored one gets time for its
    // remaining way only. With 560 units to go that would be about 2.09 seconds.
    EXPECT_NEAR(product.Data().SpeedDuration, way / 280 * 1.04463, 0.05);
    EXPECT_EQ(product.Node().LocalPosition().Y, position.Y);

    // The saved products were used up by the first return, so a real restart must not bring them
    // out again.
    RestartGame();
    EXPECT_TRUE(Controller(7).Products().empty());
}

TEST_F(WorkerTest, RestoredProductsAreNotSoldAgainAfterACrash) {
    StartWith(8, 0, [] { Worker(7).CreatedProductList = {{.PosX = 2000}, {.PosX = 1500}}; });
    ASSERT_EQ(Controller(7).Products().size(), 2);
    EXPECT_GT(Controller(7).Products()[0]->Node().WorldPosition().X, 1600);
    KillGame();
    // The list was emptied when the products were restored. If it still stood in the save, each
    // crash would let the player sell them once more.
    EXPECT_TRUE(Controller(7).Products().empty());
}

TEST_F(WorkerTest, AResearchRedressesRidingWaitingAndFutureProducts) {
    StartWith(1);
    Starve();
    Controller(0).CreateProduct();
    RunFor(1);
    Controller(0).CreateProduct();
    // Raises the level behind the game's back, so the pool has to be told before it dresses
    // products anew.
    Worker().ProductDbo->Level = 3;
    PoolContainer::Instance().SetPoolObjectSettings("1");
    Controller(0).CreateProduct();

    ASSERT_EQ(Controller(0).Products().size(), 2);
    for (const auto& product : Controller(0).Products())
        EXPECT_EQ(product->Node().Find("ImgProduct")->GetComponent<Image>()->Sprite().Name(),
                  "Image_" + Worker().ProductDbo->Id + "_3");
}

TEST_F(WorkerTest, AWorkerIsBoughtOnlyWithItsPriceAndOpensTheNext) {
    StartWith(1);
    Starve();
    SentAnalytics sent;
    Tap("Worker_(" + Worker(2).Id + ")/BtnTooltip");
    RunFor(0.3);
    EXPECT_EQ(TextOf("TxtInfo"), "You need to unlock\nprevious worker.");
    Host().TapAt({540, 1500});
    RunFor(0.3);

    SetCash(Worker(1).Price * 0.99);
    // Taps the place of the button, as the purchase is expected to be refused one percent short of
    // the price.
    Host().TapAt(Find(Named("BtnUnlock", 1)).WorldBounds().Center());
    RunFor(0.5);
    EXPECT_TRUE(Worker(1).Locked);

    SetCash(Worker(1).Price + 1);
    Tap(Named("BtnUnlock", 1));
    RunFor(0.3);
    EXPECT_NEAR(Cash(), 1, 1e-6);
    // The worker is paid for at once, but the capsule's body stays until its opening has played.
    EXPECT_TRUE(Shows(1, "BodyLocked"));
    EXPECT_THAT(sent.Lines(AnalyticsSink::Firebase),
                Contains(HasSubstr(R"(UnlockedWorker {"sector_id":1,"factory_id":1,"worker_id":2,)")));
    RunFor(1.2);
    EXPECT_FALSE(Shows(1, "BodyLocked"));
    EXPECT_TRUE(Shows(1, "Hand"));
    EXPECT_EQ(TextOf(Named("BtnUpgrade", 1) + "/Label"), "LEVEL 1");
    EXPECT_TRUE(Shows(2, Named("BtnUnlock", 2)));
    EXPECT_FALSE(Shows(2, "BtnTooltip"));

    KillGame();
    // The purchase and the offer of the next worker have to outlive a crash, or the player would
    // lose the cash for nothing.
    EXPECT_FALSE(Worker(1).Locked);
    EXPECT_TRUE(Shows(2, Named("BtnUnlock", 2)));
}

TEST_F(WorkerTest, TheFirstWorkerIsFreeAndTakesTheStartingCash) {
    StartWith(0, 3);
    EXPECT_EQ(TextOf(Named("BtnUnlock", 0) + "/Label"), "FREE");
    Tap(Named("BtnUnlock", 0));
    RunFor(0.3);
    EXPECT_FALSE(Worker().Locked);
    // The price is nothing, yet the starting cash of 3 is gone. What arrives afterwards is
    // therefore the worker's own income.
    EXPECT_EQ(Cash(), 0);
    EXPECT_TRUE(RunUntil([] { return Cash() > 0; }));
}

TEST_F(WorkerTest, AnExplodingCapsuleEndsLikeOneThatOpens) {
    StartWith(1, 1e9);
    // Has to be set before the purchase, since the tap decides which animation plays.
    Services().ABTesting->GetABTestingDbo<ABExplodingAnimationDbo>(ABTestingId::ExplodingAnimation)->ExplodingEnable =
        true;
    Tap(Named("BtnUnlock", 1));
    RunFor(0.3);
    // The exploding capsule is gone by now, whereas the opening one in the test above still shows
    // its body at this point. Both must end with the worker asking for a tap.
    EXPECT_FALSE(Shows(1, "BodyLocked"));
    RunFor(1);
    EXPECT_EQ(Worker(1).MechState, WorkerMechState::WorkerClick);
}

TEST_F(WorkerTest, AnUpgradeStopsAtTheLastLevelAndNeverGoesBack) {
    StartWith(2, 0, [] { Worker().Level = 395; });
    const WorkerPopupData popup = PopupHelper::GetWorkerPopupData(Worker());
    EXPECT_EQ(popup.NextWorkerDbo->Id, Worker(1).Id);
    int levelCount = 0;
    int bottlenecks = 0;
    Controller(0).WorkerUpgradeEvent.Add(this, [&](const WorkerUpgradeEventArgs& e) { levelCount = e.LevelCount; });
    Controller(0).WorkerBottleNeckCreatedEvent.Add(this, [&] { ++bottlenecks; });

    // Ten levels from 395 would reach 405, but 400 is the last, so the price and the mineral need
    // are those of five levels.
    const double price = popup.OnGetUpgradePrice(400);
    SetCash(price * 0.99);
    EXPECT_FALSE(popup.OnUpgrade(10, Step::X10));
    // A negative count must be refused, or the worker would lose levels.
    EXPECT_FALSE(popup.OnUpgrade(-5, Step::MAX));
    EXPECT_EQ(Worker().Level, 395);

    SetCash(price);
    EXPECT_TRUE(popup.OnUpgrade(10, Step::X10));
    EXPECT_EQ(Cash(), 0);
    // The event reports the ten levels asked for, although the worker gained five.
    EXPECT_EQ(levelCount, 10);
    EXPECT_EQ(bottlenecks, 3);
    EXPECT_EQ(Worker().MineralRequirementPerSecond, popup.OnGetMaxProcessedMineralPerSecond(400));
    EXPECT_EQ(TextOf(Named("BtnUpgrade", 0) + "/Label"), "MAX");
    RunFrames(1);
    KillGame();
    EXPECT_EQ(Worker().Level, 400);
}

TEST_F(WorkerTest, ThePopupIsWarnedOfTheLevelThatAStepWouldReach) {
    StartWith(1, 1e9);
    Controller(0).ShowWorkerPopup();
    const WorkerPopup& popup = *Find("WorkerPopup").GetComponent<WorkerPopup>();
    EXPECT_EQ(popup.Data().AlertData.State, InsufficiencyAlertState::None);
    popup.Data().OnRequestAlertPopupFactoryDbo(Step::X50);
    // The warning is worked out for the level that 50 steps would reach. The worker itself has not
    // moved, so it is not held up yet.
    EXPECT_GT(popup.Data().AlertData.RequiredTransporterLevel, 1);
    EXPECT_FALSE(Controller(0).IsBottleNecked());

    RunFor(0.5);
    Tap(Named("BtnHide_WorkerPopup", 0));
    RunFor(0.5);
    Tap(Named("BtnUpgrade", 0));
    ASSERT_TRUE(RunUntil([] { return Root().Find("BtnCloseAd", true) != nullptr; })) << "an interstitial is due";
    // The ad goes first and the popup waits until it is closed. The reference stays good because
    // hiding the popup keeps its node.
    EXPECT_FALSE(popup.Visible());
    Tap("BtnCloseAd");
    EXPECT_TRUE(RunUntil([&] { return popup.Visible(); }));
}

TEST_F(WorkerTest, TheUpgradeArrowNeedsBothCashAndSupply) {
    StartWith(1);
    SetCash(Controller(0).Model()->MinUpgradePrice * 0.99);
    EXPECT_FALSE(Shows(0, "UpgradeArrow"));
    SetCash(1e100);
    EXPECT_TRUE(Shows(0, "UpgradeArrow"));

    // Takes the worker to the top of what it can buy, beyond what the transporter supplies.
    Controller(0).Upgrade(Controller(0).Model()->GetMaxUpgradeCount(), Step::MAX);
    EXPECT_FALSE(Shows(0, "UpgradeArrow"));
    // Raises the supply to meet the worker again. Cash is filled up afterwards because the
    // worker's upgrade has spent some.
    Factory().TransporterDbo->Level += 50;
    Station(0).GetComponentInParent<FactoryController>()->Upgrade(50);
    SetCash(1e100);
    EXPECT_TRUE(Shows(0, "UpgradeArrow"));
}

TEST_F(WorkerTest, AnArrowLeadsToAnAffordableWorkerOutOfView) {
    StartWith(5);
    Starve();
    EXPECT_EQ(Root().Find("BtnSnap", true), nullptr);
    // Exactly the price is enough. The starved workers earn nothing, so the amount cannot drift
    // before the purchase.
    SetCash(Worker(5).Price);
    RunFrames(1);
    Tap("BtnSnap");
    RunFor(1);
    // The arrow has done its work once the worker is in view, and it must not linger over the
    // button it led to.
    EXPECT_EQ(Root().Find("BtnSnap", true), nullptr);
    Tap(Named("BtnUnlock", 5));
    RunFor(0.3);
    EXPECT_FALSE(Worker(5).Locked);
}

} // namespace
} // namespace vantrel
