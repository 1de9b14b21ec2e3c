/*
 * Checks how cash and gems are added, spent, rounded and kept. Cash belongs to a sector, while the
 * gem balance is one for the whole game and is also read from the backend.
 */
#include "data/store/StoreDbo.h"
#include "economy/currency/CurrencyManager.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace vantrel {
namespace {

using testing::ElementsAre;
using CurrencyTest = GameTest;

TEST_F(CurrencyTest, OnlyTheCurrentSectorsCashIsAnnouncedAndNoneGoesBelowZero) {
    StartGame({.Cash = 100});
    CurrencyManager& currency = *Managers().Currency;
    std::vector<double> announced;
    currency.OnSoftCurrencyChangedEvent.Add(
        this, [&](const SoftCurrencyChangedEventArgs& args) { announced.push_back(args.SoftCurrency); });

    Sector(2).SoftCurrency = 0;
    currency.IncreaseSoftCurrency("2", 70, false);
    currency.DecreaseSoftCurrency(20, "2");
    EXPECT_EQ(currency.GetSoftCurrency("2"), 50);
    EXPECT_TRUE(Sector().HasGainFirstSoftCurrency);

    Sector(3).UnLockPrice = 60;
    // The second sector holds 70 - 20 = 50, short of 60, though the 100 of the first would do.
    EXPECT_FALSE(currency.AllowBuyWithSoftCurrency(Sector(3))) << "the second sector pays for the third";

    EXPECT_FALSE(currency.BuyWithSoftCurrency(101));
    currency.DecreaseSoftCurrency(150);
    // One announcement in all: the second sector's changes and the refused payment give none, and
    // taking 150 from 100 stops at 0.
    EXPECT_THAT(announced, ElementsAre(0));
}

TEST_F(CurrencyTest, AGemPriceRoundsHalvesToEven) {
    StartGame({.Gems = 10});
    CurrencyManager& currency = *Managers().Currency;

    // 2.5 is charged as 2 and 3.5 as 4, so 10 goes to 8 and then to 4; rounding halves up would
    // take 3 first.
    EXPECT_TRUE(currency.Buy({PurchasePriceType::Currency, CurrencyType::Hard, 2.5}));
    EXPECT_EQ(currency.HardCurrencyValue(), 8);
    EXPECT_TRUE(currency.Buy({PurchasePriceType::Currency, CurrencyType::Hard, 3.5}));
    EXPECT_FALSE(currency.Buy({PurchasePriceType{}, CurrencyType::Hard, 1}));
    EXPECT_FALSE(currency.BuyWithHardCurrency(5));
    EXPECT_EQ(currency.HardCurrencyValue(), 4);
}

TEST_F(CurrencyTest, ABalanceBelowZeroOrPastWhatTheBackendHoldsIsNeitherShownNorKept) {
    StartGame({.Gems = 10});
    // The second number is one more than a signed 32-bit integer can hold.
    for (const char* balance : {"-1", "2147483648"}) {
        Network.Reply("GetUserInventory",
                      fmt::format(R"({{"VirtualCurrency": {{"HC": {}}}, "Inventory": []}})", balance));
        RestartGame();
        EXPECT_EQ(Managers().Currency->HardCurrencyValue(), 10) << balance;
    }
}

TEST_F(CurrencyTest, PaymentsSurviveACrash) {
    StartGame({.Cash = 100, .Gems = 10});
    Managers().Currency->BuyWithSoftCurrency(30);
    Managers().Currency->BuyWithHardCurrency(3);
    RunFrames(1);

    // Without the network, the amounts after the kill have to come from what the device kept.
    SetNetwork(NetworkCondition::Off);
    KillGame();
    EXPECT_EQ(Managers().Currency->SoftCurrencyValue(), 70);
    EXPECT_EQ(Managers().Currency->HardCurrencyValue(), 7);
}

} // namespace
} // namespace vantrel
