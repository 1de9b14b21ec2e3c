/*
 * Sells base station upgrades one level at a time and reports the level reached after a short
 * delay. Upgrade checks the level and the price, takes the cash, saves, raises the events and
 * starts the timer. When the timer stops, ReportLevel sends whatever level holds by then, so
 * several quick upgrades make one report. OnBegin must run before OnRegister, because it creates
 * the timer that OnRegister subscribes to.
 */
#include "economy/progress/BaseStationManager.h"

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "data/line/BaseStationRepository.h"
#include "data/line/PlanetDbo.h"
#include "data/line/SectorRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/rewards/RewardManager.h"
#include "framework/timer/TimerContainer.h"
#include "services/analytics/AnalyticService.h"
#include "shell/ManagerContainer.h"

namespace vantrel {
namespace {

/// From the first upgrade of a burst.
constexpr float REPORT_DELAY_SECONDS = 5;

const SectorDbo& CurrentSector() {
    return *Repositories().Sector->CurrentSector();
}

} // namespace

void BaseStationManager::OnBegin() {
    Dbo = Repositories().BaseStation->GetBaseStationDbo(CurrentSector().PlanetDbo->BaseStationBuildingId);
    _timer = TimerContainer::Instance().CreateTimer("BaseStationManager");
}

void BaseStationManager::OnRegister() {
    _timer->OnStop.Add(this, &BaseStationManager::ReportLevel);
}

void BaseStationManager::OnEnd() {
    // The order matters: stopping the timer sends a waiting report through OnStop, which would be
    // lost if the handler were removed first.
    StopTimer();
    _timer->OnStop.RemoveAll(this);
}

double BaseStationManager::GetUpgradePrice(int level) const {
    return Dbo->CalculatePlanetUpgradeCost(level);
}

bool BaseStationManager::AllowUpgrade(int targetLevel, double price) const {
    return targetLevel <= Dbo->GetMaxLevel() && Managers().Currency->AllowBuyWithSoftCurrency(price);
}

void BaseStationManager::Upgrade() {
    const int level = Dbo->Level + 1;
    // Tested before the price, so no cost is worked out for a level beyond the last.
    if (level > Dbo->GetMaxLevel())
        return;
    const double price = GetUpgradePrice(level);
    if (!AllowUpgrade(level, price))
        return;

    const Shared<RewardDbo> reward = Dbo->GetRewardDbo(level);
    // Sent before the level changes, because Dbo->Level still has to be the old one here. A level
    // without a reward reports 0 gems. The sector's Id must begin with a number, or std::stoi
    // throws.
    Analytics().Firebase->BaseStationLevelUp({.BaseStationId = Dbo->Id,
                                              .Level = std::to_string(Dbo->Level),
                                              .LevelUpgraded = std::to_string(level),
                                              .SectorId = std::stoi(CurrentSector().Id),
                                              .GemsEarn = reward ? reward->Amount : 0,
                                              .SectorCashPrice = price});
    Managers().Currency->BuyWithSoftCurrency(price);
    Dbo->Level = level;
    Repositories().BaseStation->Save();

    // With 10 upgrades per factory, level 20 opens slot 2 and level 25 opens none. Level and cash
    // are already settled here, so listeners see the new state.
    if (level % Dbo->UpgradeCountPerFactory == 0)
        OnPlanetUnlockedEvent({.FactorySlotIndex = level / Dbo->UpgradeCountPerFactory});
    OnUpgradeCompletedEvent();
    _timer->StartTimer(REPORT_DELAY_SECONDS, REPORT_DELAY_SECONDS, false);
}

void BaseStationManager::StopTimer() {
    // Without a running timer there is no report waiting, and none is sent.
    if (_timer->IsWorking())
        _timer->StopTimer(true);
}

void BaseStationManager::ReportLevel() {
    // The screen has given each level's reward already.
    Managers().Reward->GiveRequest_BaseStationReward(CurrentSector().Id, Dbo->Level, false);
    // Follows the reward request, so that the request is already made when the write goes out.
    Services().PlayFab->SendWriteRequest();
    Analytics().Adjust->SendEvent_LevelUp({.Source = "BaseStation", .Level = Dbo->Level});
}

} // namespace vantrel
