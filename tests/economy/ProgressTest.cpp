/*
 * Exercises three parts of the player's progress: upgrades of the base station, the opening of
 * features and the warnings about a short supply of minerals. The station and feature tests run a
 * started game and watch its events and levels, and for the station also the requests sent to the
 * backend. The alert tests start no game: they set levels, stock and need in the data and read the
 * alert computed from them.
 */
#include "data/player/GameFeatureRepository.h"
#include "economy/progress/AlertManager.h"
#include "economy/progress/BaseStationManager.h"
#include "economy/progress/GameFeatureManager.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace vantrel {
namespace {

using testing::ElementsAre;
using BaseStationManagerTest = GameTest;
using GameFeatureManagerTest = GameTest;
using AlertManagerTest = DataTest;

constexpr auto GIVE_REWARD = "request_Reward_Give_v3";

TEST_F(BaseStationManagerTest, OpensAFactoryEveryBlockAndReportsABurstOnce) {
    StartGame({.Cash = 1e200});
    BaseStationManager& station = *Managers().BaseStation;
    std::vector<int> opened;
    station.OnPlanetUnlockedEvent.Add(
        this, [&](const BaseStationUnlockPlanetEventArgs& args) { opened.push_back(args.FactorySlotIndex); });
    Network.ForgetSent();

    // This upgrade sets the time of the report, which goes out between 3 and 5.5 seconds later.
    // The burst at second 3 does not push it back: a wait that had begun anew there would still be
    // open at 5.5, as it is longer than 3 seconds.
    station.Upgrade();
    RunFor(3);
    for (int i = 0; i < 100; ++i)
        station.Upgrade();
    EXPECT_EQ(station.Dbo->Level, station.Dbo->GetMaxLevel());
    EXPECT_THAT(opened, ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(Network.Sent(GIVE_REWARD).empty());

    RunFor(2.5);
    ASSERT_EQ(Network.Sent(GIVE_REWARD).size(), 1);
    EXPECT_EQ(Network.Sent(GIVE_REWARD)[0]["Level"].Dump(), std::to_string(station.Dbo->Level));
}

TEST_F(BaseStationManagerTest, AnUpgradeIsSavedWithItsPaymentAndReportedOnLeaving) {
    StartGame({.Cash = 0});
    const int level = Managers().BaseStation->Dbo->Level;
    Managers().BaseStation->Upgrade();
    EXPECT_EQ(Managers().BaseStation->Dbo->Level, level);

    // A million times the price, so that the second upgrade, after the kill, can be paid from what
    // is left.
    Sector().SoftCurrency = Managers().BaseStation->GetUpgradePrice(level + 1) * 1e6;
    const double cash = Sector().SoftCurrency - Managers().BaseStation->GetUpgradePrice(level + 1);
    Managers().BaseStation->Upgrade();
    RunFrames(1);
    KillGame();
    EXPECT_EQ(Managers().BaseStation->Dbo->Level, level + 1);
    EXPECT_EQ(Sector().SoftCurrency, cash);

    Network.ForgetSent();
    Managers().BaseStation->Upgrade();
    // Leaving sends the waiting report at once; one second alone would be too short for it to fall
    // due.
    Away(1);
    EXPECT_EQ(Network.Sent(GIVE_REWARD).size(), 1);
}

TEST_F(GameFeatureManagerTest, AFeatureOpensWithItsWorkerAndIsAnnouncedFromThenOn) {
    StartGame();
    GameFeatureManager& features = *Managers().GameFeature;
    const GameFeatureDbo store = *features.GetGameFeatureDbo(GameFeatureName::Store);
    int announcements = 0;
    features.OnGameFeatureUnlockStoreEvent.Add(this, [&] { ++announcements; });

    features.UpdateGameFeatures("3", store.WorkerIndex);
    EXPECT_FALSE(features.IsGameFeatureUnlocked(GameFeatureName::Store));
    features.UpdateGameFeatures(store.SectorId, store.WorkerIndex);
    // The store is already open by now and is announced again, so a listener has to bear repeats.
    features.UpdateGameFeatures(store.SectorId, 39);
    EXPECT_EQ(announcements, 2);
}

TEST_F(AlertManagerTest, NamesTheLowestLevelsThatCoverTheNeed) {
    const AlertManager alerts;
    const Shared<FactoryDbo> factory = Sector().PlanetDbo->FactoryDboList.at(0);
    EXPECT_EQ(alerts.GetInsufficiencyAlertData(factory, 0).State, InsufficiencyAlertState::None);

    // One level is found by counting up, the other by halving.
    for (const int level : {5, factory->TransporterDbo->MaxLevel - 7}) {
        // The need is exactly what this level delivers, so the level itself must count as enough
        // and the one below it as too little.
        const double need = alerts.GetDeliveredMineralPerSecondSpecificLevel(*factory, level);
        EXPECT_EQ(alerts.GetInsufficiencyAlertData(factory, need).RequiredTransporterLevel, level);
    }

    // With the transporter at its top level only a higher factory level can help, which is why the
    // alert names the factory alone.
    const int top = factory->TransporterDbo->Level = factory->TransporterDbo->MaxLevel;
    const auto alert =
        alerts.GetInsufficiencyAlertData(factory, alerts.GetDeliveredMineralPerSecondSpecificLevel(*factory, top, 9));
    EXPECT_EQ(alert.State, InsufficiencyAlertState::Factory);
    EXPECT_EQ(alert.RequiredFactoryLevel, 9);
}

TEST_F(AlertManagerTest, TheLineWarnsOnlyWhenItsStockIsGone) {
    const AlertManager alerts;
    const Shared<FactoryDbo> factory = Sector().PlanetDbo->FactoryDboList.at(0);
    OpenFactory(1);
    const double need = Worker().MineralRequirementPerSecond = 1000 * factory->Get_m_speed_fs();

    factory->MineralStorage = 2 * need;
    EXPECT_EQ(alerts.GetInsufficiencyAlertDataRunStep(factory).State, InsufficiencyAlertState::None);
    EXPECT_GT(alerts.GetInsufficiencyAlertDataRunStep(factory).RequiredTransporterLevel, 1);
    // A stock of one second's need already counts as gone, while two seconds' worth kept the line
    // quiet although a higher transporter level was required.
    factory->MineralStorage = need;
    EXPECT_EQ(alerts.GetInsufficiencyAlertDataRunStep(factory).State, InsufficiencyAlertState::FactoryAndTransporter);
}

} // namespace
} // namespace vantrel
