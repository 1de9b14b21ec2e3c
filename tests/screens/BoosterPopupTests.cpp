/*
 * Tests the booster popup from stock to use: what the slots show, how running boosters add up and
 * end, and what happens when a use is refused, lost or made on another device. The fixture buys
 * its stock straight from the backend and then has the game fetch it, so the popup opens on a
 * known inventory. Calls that bypass the game also play the account's other device, and the tests
 * compare the end times that game and backend each hold. The rest cover a bad or missing line, the
 * confirmation for several at once and the free gift.
 */
#include "backend/protocol/PFCommandFunctionNames.h"
#include "economy/boosters/BoosterHelper.h"
#include "economy/boosters/BoosterManager.h"
#include "engine/ui/Slider.h"
#include "screens/PlanetPopupTest.h"
#include "screens/boosters/BoosterConfirmationPopup.h"
#include "support/game/SentAnalytics.h"
#include "ui/PopupManager.h"

namespace vantrel {
namespace {

using testing::Contains;
using testing::ElementsAre;

// A booster as the catalogue knows it: the id also names its slot in the popup, and the price goes
// along with the purchase.
struct Ware {
    std::string Id;
    int Gems;
};

// The assertions lean on the multipliers and times in these ids: this one is x3 for 15 minutes, or
// 900 seconds.
const Ware SPARK{"vcp_booster_cash_3x_15m", 60};
const Ware SURGE{"vcp_booster_cash_3x_1h", 180};
const Ware NOVA{"vcp_booster_cash_10x_15m", 260};
const Ware NIGHT{"vcp_booster_offline_8h", 80};
const Ware RUSH{"vcp_booster_minerals_30m", 50};

class BoosterPopupTest : public PlanetPopupTest {
protected:
    void StartWithStock(const std::vector<Ware>& stock) {
        // Enough for any stock here; the dearest, in the first test, costs 50 + 80 + 260 + 60 + 60
        // + 180 = 690.
        StartGame({.Gems = 5000});
        for (const Ware& ware : stock) {
            CallBackend(
                "PurchaseItem",
                fmt::format(R"({{"CatalogVersion": "{}", "ItemId": "{}", "VirtualCurrency": "HC", "Price": {}}})",
                            PlayFabConfig::CatalogVersion, ware.Id, ware.Gems));
        }
        // The purchases went past the game, which learns of them only by asking.
        Managers().Booster->RequestCommand_GetBoosters();
        RunFor(0.5);
    }

    void Open(const std::vector<Ware>& stock) {
        StartWithStock(stock);
        Press("BtnBooster1");
    }

    void Use(const Ware& ware) { Press(ware.Id + "/BtnUse"); }
    static std::string Left(const Ware& ware) { return TextOf(ware.Id + "/TxtAmountLeft"); }

    // In the order of the children, so that the tests check the sorting as well as the content.
    static std::vector<std::string> Slots() {
        std::vector<std::string> names;
        for (const auto& slot : Find("Inventory/Content").Children())
            names.push_back(slot->Name());
        return names;
    }
};

TEST_F(BoosterPopupTest, BoostersAreUsedAddUpAndRunOut) {
    Open({RUSH, NIGHT, NOVA, SPARK, SPARK, SURGE});
    // Six boosters fill five slots, as the two alike share one, and the order is not the one they
    // were bought in.
    EXPECT_THAT(Slots(), ElementsAre("GetMore", SURGE.Id, SPARK.Id, NOVA.Id, NIGHT.Id, RUSH.Id));
    EXPECT_EQ(TextOf("CashSlot/TxtTimeLeft"), "Inactive");
    Use(NIGHT);
    Use(NOVA);
    Use(SURGE);
    EXPECT_THAT(Slots(), ElementsAre("GetMore", SPARK.Id, RUSH.Id));
    EXPECT_EQ(Left(SPARK), "2 Left");
    // Multipliers of different boosters add up: 10 + 3 is 13, not 30.
    EXPECT_EQ(TextOf("CashSlot/TxtMultiplier"), "x13");
    EXPECT_EQ(TextOf("CashSlot/SliderMultiplier"), "x3");
    // The x10 ends after 900 of the x3's 3600 seconds, which leaves 2700 of them, or 0.75, to the
    // x3 alone.
    EXPECT_NEAR(Find("CashSlot/SliderNext").GetComponent<Slider>()->Value(), 0.75, 0.01);
    EXPECT_EQ(TextOf("OfflineSlot/TxtTimeLeft"), "8h ");

    Press("CashSlot/BtnInfo");
    const Node& rows = Find("BoosterInfoPopup/Content");
    EXPECT_EQ(rows.ChildCount(), 2);
    // Retired with some time still showing.
    Clock.Advance(895);
    // 895 and 6 seconds make 901, just past the x10's 900, while the x3 runs on. The info popup
    // stays open meanwhile, so its row has to go by itself.
    RunFor(6);
    EXPECT_EQ(rows.ChildCount(), 1);
    EXPECT_EQ(TextOf("TxtTotalMultiplier"), "x3");
    Press("BoosterInfoPopup/BtnHide");
    Press("BoosterPopup/BtnHide");

    SentAnalytics sent;
    Press("BoosterFinishedReminderPopup/BtnGetMore");
    EXPECT_TRUE(IsShown("StoreList"));
    EXPECT_THAT(sent.Names(AnalyticsSink::Firebase), Contains("BoosterFinishedReminderGetMore"));
}

TEST_F(BoosterPopupTest, AUseThatFailsOrIsRefusedGivesTheButtonsBack) {
    Open({SPARK, NOVA});
    // The call succeeds but its answer says the booster was not used, a different path from the
    // lost call below.
    Network.ReplyWithData(PFCommandFunctionNames::UseBooster, R"({"IsUsed": false})");
    Use(SPARK);
    EXPECT_FALSE(IsShown("BoosterPopup/LoadingIcon"));

    Network.Drop(PFCommandFunctionNames::UseBooster);
    Tap(SPARK.Id + "/BtnUse");
    // Pressed while the other use is still waiting for its reply, so it must not start one of its
    // own.
    Use(NOVA);
    EXPECT_FALSE(IsShown(NOVA.Id + "/LoadingIcon"));
    ASSERT_TRUE(RunUntil([] { return !IsShown(SPARK.Id + "/LoadingIcon"); }));
    Network.Heal();
    Use(NOVA);
    EXPECT_EQ(Left(SPARK), "1 Left");
    // Exactly 10 shows that neither failed use of the x3 took effect; one that had would make 13.
    EXPECT_EQ(BoosterHelper::GetTotal_Multiplier(), 10);
}

TEST_F(BoosterPopupTest, AUseRefusedForABoosterUsedUpElsewhereSaysWhyAndShowsWhatIsLeft) {
    Open({SPARK, NOVA, NOVA});
    // Another device of the account uses the last of one kind.
    CallBackend(PFCommandFunctionNames::UseBooster,
                fmt::format(R"({{"CatalogVersion": "{}", "BoosterId": "{}", "UseCount": 1}})",
                            PlayFabConfig::CatalogVersion, SPARK.Id));
    // The game hasn't heard of the other device's use yet, so it still offers the booster.
    EXPECT_EQ(Left(SPARK), "1 Left");
    EXPECT_FALSE(IsShown("TxtUseRefused"));

    Use(SPARK);
    // The refusal also brings the stock up to date, so the slot of the used-up booster goes.
    EXPECT_THAT(Slots(), ElementsAre("GetMore", NOVA.Id));
    EXPECT_TRUE(IsShown("TxtUseRefused"));
    // The reason takes the heading's place until a use succeeds.
    EXPECT_FALSE(IsShown("BoosterPopup/TxtHeading"));
    Use(NOVA);
    EXPECT_EQ(Left(NOVA), "1 Left");
    EXPECT_FALSE(IsShown("TxtUseRefused"));
    EXPECT_TRUE(IsShown("BoosterPopup/TxtHeading"));
}

/// When the group of x3 cash boosters ends, in Unix milliseconds; 0 when none runs.
std::int64_t DeviceEnd() {
    for (const Shared<BoosterGroupDbo>& group : Managers().Booster->GetActiveBoosterGroupDboList())
        if (group->Type == BoosterType::Cash_Multiplier && group->MultiplierValue == 3)
            return group->EndDate;
    return 0;
}

class OnAnotherDevice : public BoosterPopupTest {
protected:
    // Goes straight to the backend as the same account, so the game isn't told and must find out
    // by itself.
    void UseElsewhere(const Ware& ware) {
        CallBackend(PFCommandFunctionNames::UseBooster,
                    fmt::format(R"({{"CatalogVersion": "{}", "BoosterId": "{}", "UseCount": 1}})",
                                PlayFabConfig::CatalogVersion, ware.Id));
    }

    // The same group as in `DeviceEnd`, but read from the backend's raw reply, so that the two
    // times come from separate sources.
    std::int64_t BackendEnd() {
        const Json reply = CallBackend(PFCommandFunctionNames::GetBoosters,
                                       fmt::format(R"({{"CatalogVersion": "{}"}})", PlayFabConfig::CatalogVersion));
        for (const Json& group : reply["responseResult"]["Data"]["ActiveBoosterGroupList"].AsArray())
            if (group["Type"].AsString() == "Cash_Multiplier" && group["MultiplierValue"].AsString() == "3")
                return group["EndDate"].AsInt64();
        return 0;
    }
};

TEST_F(OnAnotherDevice, AUseShowsAtAResumeWithWhatIsLeft) {
    Open({SPARK, SPARK, SPARK});
    Use(SPARK);
    Press("BoosterPopup/BtnHide");
    UseElsewhere(SPARK);
    Away(30);
    RunFor(2);
    // Of three boosters one was used here and one elsewhere; equal ends show that the game took
    // over the longer time, and not just the smaller stock.
    EXPECT_EQ(DeviceEnd(), BackendEnd());
    Press("BtnBooster1");
    EXPECT_EQ(Left(SPARK), "1 Left");
}

TEST_F(OnAnotherDevice, AUseOfTheLastShowsWhenThisOnesUseIsRefused) {
    Open({SPARK, SPARK});
    Use(SPARK);
    UseElsewhere(SPARK);
    // The other device took the last one, so this use is refused, and the refusal has to bring
    // both the empty stock and the new end.
    Use(SPARK);
    EXPECT_TRUE(IsShown("TxtUseRefused"));
    EXPECT_FALSE(IsShown(SPARK.Id));
    EXPECT_EQ(DeviceEnd(), BackendEnd());
}

TEST_F(BoosterPopupTest, AFlakyConnectionLeavesNoSpinnerAndUsesNoBoosterTwice) {
    // Six in stock for five uses: if all succeed, one remains, and a single use counted twice
    // would empty the slot.
    Open({SPARK, SPARK, SPARK, SPARK, SPARK, SPARK});
    SetNetwork(NetworkCondition::Flaky);
    for (int use = 0; use < 4; ++use) {
        Use(SPARK);
        // The next use waits for the buttons, or it would be ignored as a second press.
        ASSERT_TRUE(RunUntil([] { return !IsShown("BoosterPopup/LoadingIcon"); }));
    }
    SetNetwork(NetworkCondition::On);
    Use(SPARK);
    EXPECT_TRUE(IsShown(SPARK.Id));
}

TEST_F(BoosterPopupTest, WithoutAConnectionNothingCanBeUsed) {
    Open({SPARK});
    SetNetwork(NetworkCondition::Off);
    Use(SPARK);
    // The failed use closes the booster popup in favour of the one about the connection; opened
    // again, it shows its own offline state.
    EXPECT_FALSE(IsShown("BoosterPopup"));
    Press("NoInternetPopup/BtnOk");
    Press("BtnBooster2");
    EXPECT_TRUE(IsShown("BoosterPopup/NoInternetContainer"));
    EXPECT_EQ(TextOf("OfflineSlot/TxtInfo"), "No Connection");
}

TEST_F(BoosterPopupTest, SeveralAreUsedAtOnceFromTheConfirmation) {
    StartWithStock({SPARK, SPARK});
    const Shared<BoosterInventory> stock = Managers().Booster->GetBoosterInventoryList().at(0);
    PopupManager::ShowDefault(PopupName::BoosterConfirmationPopup,
                              BoosterConfirmationPopupData{stock->BoosterDefinition, stock});
    RunFor(0.5);
    // BtnDone comes first, before any increase, and must leave the popup open for the presses
    // after it. Three increases then stop at x2, as only two are in stock.
    for (const char* button : {"BtnDone", "BtnIncrease", "BtnIncrease", "BtnIncrease"})
        Press(button);
    EXPECT_EQ(TextOf("TxtUseAmount"), "x2");
    Press("BtnDone");
    EXPECT_FALSE(IsShown("BoosterConfirmationPopup"));
    // Both were used: 2 x 900 seconds.
    EXPECT_NEAR(BoosterHelper::GetTotal_TimeLeft(BoosterType::Cash_Multiplier), 1800, 2);
}

TEST_F(BoosterPopupTest, TheGiftLandsInTheInventoryAndAFailedClaimClosesIt) {
    StartGame({.IsNewToPrompts = true});
    SetNetwork(NetworkCondition::Off);
    Managers().Booster->ShowFreeRewardPopup();
    RunFor(0.5);
    Press("FreeBoosterRewardPopup/BtnClaim");
    // Nothing is pressed after the failed claim, so the popup must close by itself and not keep
    // the player waiting.
    ASSERT_TRUE(RunUntil([] { return !IsShown("FreeBoosterRewardPopup"); }));

    SetNetwork(NetworkCondition::On);
    Managers().Booster->ShowFreeRewardPopup();
    RunFor(0.5);
    EXPECT_EQ(TextOf("TxtThirdDescription"), "x3 Booster for 15 minutes!");
    EXPECT_FALSE(IsShown("FreeBoosterRewardPopup/LoadingAnim"));
    Press("FreeBoosterRewardPopup/BtnClaim");
    // One, not two: the claim made offline was not delivered later on top of this one.
    EXPECT_EQ(Left(SPARK), "1 Left");
    Press("BtnGetMore");
    EXPECT_TRUE(IsShown("StoreList"));
}

} // namespace
} // namespace vantrel
