/*
 * Checks which item of the player's inventory decides the ad-free mode and the offline cash
 * manager, and that a timed mode ends on the backend's word and not by the clock alone.
 */
#include "backend/commands/offers/RemoveAdsCommands.h"
#include "data/ads/RemoveAdsRepository.h"
#include "data/player/OfflineCashManagerRepository.h"
#include "economy/inventory/InventoryManager.h"
#include "shell/ManagerContainer.h"
#include "support/game/GameTest.h"

namespace vantrel {
namespace {

using Inventory = GameTest;

// An item with no value for ends is permanent; bought is what ranks the timed ones.
ItemInstance AdFree(std::string id, std::optional<std::int64_t> bought, std::optional<std::int64_t> ends) {
    return {std::move(id), std::string(REMOVE_ADS_ITEM_CLASS), std::nullopt, bought, ends};
}

TEST_F(Inventory, APermanentItemWinsAndOtherwiseTheLatestPurchase) {
    StartGame();
    // Of two permanent items the first listed wins, even with the older purchase. Among timed ones
    // the purchase decides, not the end: 5 beats 4 and a missing date, and of two bought at 5 the
    // later in the list wins.
    const std::pair<std::vector<ItemInstance>, std::string> cases[] = {
        {{AdFree("timed", 9, 99), AdFree("for ever", 1, {}), AdFree("again", 2, {})}, "for ever"},
        {{AdFree("latest", 5, 10), AdFree("longest", 4, 99), AdFree("undated", {}, 99)}, "latest"},
        {{AdFree("first", 5, 99), AdFree("second", 5, 10)}, "second"},
        {{}, ""},
    };
    for (const auto& [items, winner] : cases) {
        Managers().Inventory->UpdateInventoryItems(items);
        // No list at all changes nothing, unlike an empty list, which leaves no winner.
        Managers().Inventory->UpdateInventoryItems(std::nullopt);
        EXPECT_EQ(Repositories().RemoveAds->GetRemoveAdsDbo()->Id, winner);
        EXPECT_EQ(Repositories().RemoveAds->IsRemoveAdsDurable(), winner == "for ever");
        EXPECT_FALSE(Repositories().OfflineCashManager->IsOfflineCashManagerActive());
    }

    Managers().Inventory->UpdateInventoryItems(
        {{{"manager", std::string(OFFLINE_CASH_MANAGER_ITEM_CLASS), {}, 1, {}}}});
    EXPECT_TRUE(Repositories().OfflineCashManager->IsOfflineCashManagerDurable());
    EXPECT_FALSE(Repositories().RemoveAds->IsRemoveAdsActive());
}

TEST_F(Inventory, ATimedAdFreeModeLastsOverARestartAndEndsWhenTheBackendSaysSo) {
    StartGame();
    auto& trial = Command<PFCommand_RemoveAdsOfferGiveFreeRewards>();
    trial.Request({});
    ASSERT_TRUE(Await(trial));
    RestartGame();
    ASSERT_TRUE(Repositories().RemoveAds->IsRemoveAdsActive());

    Network.Fail("GetUserInventory");
    // Goes one second past the end while the inventory request fails, so the mode has to outlast
    // its own end date until the backend answers.
    Away((Repositories().RemoveAds->GetRemoveAdsDbo()->EndDate - DateTime::UtcNow()).TotalSeconds() + 1);
    RunFor(2);
    EXPECT_TRUE(Repositories().RemoveAds->IsRemoveAdsActive());
    Network.Heal();
    RunFor(2);
    EXPECT_FALSE(Repositories().RemoveAds->IsRemoveAdsActive());
}

} // namespace
} // namespace vantrel
