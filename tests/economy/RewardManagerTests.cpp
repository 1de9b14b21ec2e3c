/*
 * Covers the giving and revoking of rewards, the amounts they are worth and the requests by which
 * the backend grants them. The fixture starts a game with no cash, ten gems and an open factory,
 * so that there is an earning rate to count cash in. Rewards given directly change the balances at
 * once, while requested ones are answered some frames later through a success or a failure event.
 */
#include "data/line/SectorDbo.h"
#include "data/reward/RewardRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/idle/IdleCashManager.h"
#include "economy/rewards/RewardHelper.h"
#include "economy/rewards/RewardManager.h"
#include "engine/assets/Sprite.h"
#include "shell/ManagerContainer.h"
#include "support/game/GameTest.h"

namespace vantrel {
namespace {

using enum RewardType;
using enum RewardSubType;

class Rewards : public GameTest {
protected:
    Rewards() {
        StartGame({.Cash = 0, .Gems = 10, .Prepare = [] { OpenFactory(1); }});
    }

    static RewardManager& Manager() { return *Managers().Reward; }
    static int Gems() { return Managers().Currency->HardCurrencyValue(); }

    /// Notes every answer to the three kinds of request in Answers.
    void Listen() {
        // Takes the event as auto because the six events need not share a type. The inner handler
        // holds its own copy of the text, since it runs long after this call has returned.
        const auto note = [this](auto& event, std::string text) {
            event.Add(this, [this, text] { Answers.push_back(text); });
        };
        note(Manager().OnGiveTutorialRewardSuccessEvent, "tutorial");
        note(Manager().OnGiveTutorialRewardFailEvent, "no tutorial");
        note(Manager().OnGiveLevelRewardSuccessEvent, "level");
        note(Manager().OnGiveLevelRewardFailEvent, "no level");
        note(Manager().OnGiveBaseStationRewardSuccessEvent, "station");
        note(Manager().OnGiveBaseStationRewardFailEvent, "no station");
    }

    std::vector<std::string> Answers;
};

TEST_F(Rewards, OnlyCashAndWholeGemsAreGivenAndRevoked) {
    Sector().SoftCurrency = Sector(3).SoftCurrency = 0;
    // The fraction of 2.9 gems is dropped, so 10 becomes 12. The boost and the idle cash change
    // neither balance, and the last reward goes to sector 3 without naming a type.
    Manager().Give({Share(RewardDbo{Currency, HC, 2.9}), Share(RewardDbo{Currency, SC, 7}),
                    Share(RewardDbo{Boost, HC, 5}), Share(RewardDbo{Currency, IdleCash, 5}),
                    Share(RewardDbo{.RewardSubType = SC, .Amount = 9, .TargetSectorId = "3"})});
    EXPECT_EQ(Gems(), 12);
    EXPECT_EQ(Sector().SoftCurrency, 7);
    EXPECT_EQ(Sector(3).SoftCurrency, 9);

    // Revoking more than there is stops at zero: 99 from 12 gems leaves none and no debt.
    Manager().Revoke({Currency, HC, 99});
    Manager().Revoke({Currency, SC, 3});
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Sector().SoftCurrency, 4);
}

TEST_F(Rewards, CashIsCountedInSecondsOfEarnings) {
    const double rate = Managers().IdleCash->GetEarningRate(true);
    ASSERT_GT(rate, 0);
    // For cash the number is a time: 120 stands for two minutes at the current rate. Sector 3
    // earns nothing, so the same time is worth 0 there, while a boost keeps its number as it is.
    EXPECT_DOUBLE_EQ(RewardHelper::CreateRewardDbo(Currency, SC, 120)->Amount, 120 * rate);
    EXPECT_EQ(RewardHelper::CreateRewardDbo(Currency, SC, 120, "3")->Amount, 0);
    EXPECT_EQ(RewardHelper::CreateRewardDbo(Boost, SC, 3)->Amount, 3);
    EXPECT_EQ(RewardHelper::CreateRewardDbo(Ads, HC, 3)->Amount, 0);
    EXPECT_EQ(RewardHelper::GetRewardAmountText(Currency, HC, 25), "x25");
    EXPECT_TRUE(RewardHelper::GetRewardSprite(Currency, SC) && RewardHelper::GetRewardSprite(Currency, HC));
}

TEST_F(Rewards, EachKindHearsItsOwnReplyEvenWhenTheyAskAtOnce) {
    Listen();
    Manager().GiveRequest_LevelReward("1", RewardSource::Worker, 2, true);
    // There is no reward for part 99, and this refusal must reach the tutorial's failure event
    // without disturbing the three requests around it.
    Manager().GiveRequest_TutorialReward(TutorialPartId::Core, 99, true);
    Manager().GiveRequest_TutorialReward(TutorialPartId::Store, 2, true);
    Manager().GiveRequest_BaseStationReward("1", 2, true);
    RunFor(0.5);
    EXPECT_EQ(Answers, (std::vector<std::string>{"level", "no tutorial", "tutorial", "station"}));
    EXPECT_GT(Gems(), 10);
    EXPECT_EQ(Gems(), BackendGems());
}

TEST_F(Rewards, AReplyWithoutDataIsAFailure) {
    Listen();
    // The call itself succeeds here and only its data is missing, which has to be heard as a
    // failure too.
    Network.ReplyWithData(PFCommandFunctionNames::Reward_Give, "null");
    Manager().GiveRequest_TutorialReward(TutorialPartId::Store, 2, false);
    RunFrames(3);
    EXPECT_EQ(Answers, std::vector<std::string>{"no tutorial"});
}

TEST_F(Rewards, AnAdvertisementsRewardIsGrantedOnceUntilItIsRestocked) {
    constexpr AdPlacementName PLACEMENT = AdPlacementName::STORE_FREE_SECTORCASH_AD;
    int grants = 0;
    Manager().OnGiveWatchAdRewardRequestSuccessEvent.Add(this, [&] { ++grants; });
    for (int i = 0; i < 2; ++i) {
        Manager().RequestCommand_GiveWatchAdReward(PLACEMENT);
        // Lets the first answer arrive before the second request, which then finds the reward
        // already taken.
        RunFrames(3);
    }
    EXPECT_EQ(grants, 1);

    const DateTime restock = Repositories().Reward->GetWatchAdForRewardData(PLACEMENT)->EndDate;
    Away((restock - DateTime::UtcNow()).TotalSeconds());
    // The absence ends right at the restock time; the record is cleared shortly after, once the
    // game is running again.
    RunFor(1.5);
    EXPECT_FALSE(Repositories().Reward->GetWatchAdForRewardData(PLACEMENT));
}

} // namespace
} // namespace vantrel
