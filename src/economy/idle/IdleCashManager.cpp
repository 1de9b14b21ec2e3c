/*
 * Turns the figures of bought workers into cash per second, at each begin and then on each timer
 * tick. The rates add up from worker to factory to sector, and the sector totals land in a map
 * that the getters read. A sector other than the current one also adds its rate to its stored idle
 * cash on each pass. Collecting prices that stored cash by the public flags, resets both, and pays
 * through the currency manager.
 */
#include "economy/idle/IdleCashManager.h"

#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/line/FactoryDbo.h"
#include "data/line/PlanetDbo.h"
#include "data/line/SectorRepository.h"
#include "data/line/WorkerDbo.h"
#include "economy/boosters/BoosterHelper.h"
#include "economy/currency/CurrencyManager.h"
#include "framework/log/ZEventExtension.h"
#include "framework/timer/TimerContainer.h"
#include "monetization/ads/AdManager.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"

namespace vantrel {
namespace {

constexpr float TIMER_INTERVAL = 1;
constexpr float TIMER_TARGET = 60;

SectorDbo& CurrentSector() {
    return *Repositories().Sector->CurrentSector();
}

/// The seconds that a worker's product rides the line before it is sold.
double GetSellDuration(const WorkerDbo& worker, float productLineSpeed) {
    // At speed 1, slot 1 takes the whole of LINE_SECONDS, since RATIO + 1 cancels out, while slot
    // 0 takes 1 / (RATIO + 1) of it. Twice the speed halves either.
    constexpr float LINE_SECONDS = Config::PRODUCT_SELL_TIME_CONSTANT + Config::PRODUCT_SELL_TIME_CONSTANT_DIFF;
    constexpr double RATIO = Config::WORKER_DISTANCE_RATIO;
    return LINE_SECONDS / (RATIO + 1) * (RATIO * worker.SlotIndex + 1) / productLineSpeed;
}

/// Weighted by production, over the workers up to the first who is not bought.
double GetAverageUnitPriceForFactory(const FactoryDbo& factory, double totalProduceRate, bool withBoost) {
    // Workers that earn 6 and 2 per second at a total rate of 4 products give 1.5 + 0.5 = 2 per
    // product. The total must not be 0, which the caller rules out first.
    double price = 0;
    for (const Shared<WorkerDbo>& worker : factory.WorkerDboList) {
        if (worker->Locked)
            break;
        price += worker->GetIncomingSoftCurrencyValuePerSecond(withBoost) / totalProduceRate;
    }
    return price;
}

} // namespace

void IdleCashManager::RefreshForCurrentSector() {
    CalculateForSector(CurrentSector());
}

IdleCashData IdleCashManager::CalculateForFactory(const FactoryDbo& factory) {
    int workerCount = 0;
    double produceRate = 0;
    double mineralNeed = 0;
    double lineRate = 0;
    for (const Shared<WorkerDbo>& worker : factory.WorkerDboList) {
        if (worker->Locked)
            continue;
        ++workerCount;
        produceRate += worker->ProductProducePerSecond;
        mineralNeed += worker->MineralRequirementPerSecond;
        const double sellDuration = GetSellDuration(*worker, factory.ProductLineSpeed);
        lineRate +=
            sellDuration > worker->GetProductProduceDuration() ? worker->ProductProducePerSecond : 1 / sellDuration;
    }
    // Nothing is being produced, so leave before the divisions by workerCount and produceRate
    // further down.
    if (produceRate == 0)
        return {};

    // The share of the mineral need that is met: a supply of 6 against a need of 8 gives 0.75, and
    // a surplus is capped at 1. A need of 0 counts as fully met, which also avoids dividing by it.
    const double supplied = mineralNeed == 0 ? 1 : std::min(factory.Get_m_speed_fs() / mineralNeed, 1.0);
    const bool hasUnlimitedMinerals =
        BoosterHelper::HasBooster(BoosterCategory::Booster, BoosterType::Unlimited_Mineral);
    const double sellRate = lineRate > produceRate / workerCount ? produceRate : lineRate;
    const auto idleCash = [&](double mineralFactor, bool withBoost) {
        const double earnings = sellRate * GetAverageUnitPriceForFactory(factory, produceRate, withBoost);
        return std::max(0.0, earnings * mineralFactor / Config::IDLE_CASH_DEC_VALUE_RATIO);
    };
    // Unlimited minerals lift the supply limit from the boosted rate only; the base rate keeps it.
    return {.IdleCashBase = idleCash(supplied, false), .IdleCash = idleCash(hasUnlimitedMinerals ? 1 : supplied, true)};
}

double IdleCashManager::GetIdleCash(bool withBoost) const {
    return GetIdleCash(CurrentSector().Id, withBoost);
}

double IdleCashManager::GetIdleCash(std::string_view sectorId, bool withBoost) const {
    const auto entry = _sectorIdleCashDataList.find(sectorId);
    // Init gives each listed sector an entry, locked ones included, so a locked sector reads as 0
    // and only an id outside the list throws.
    if (entry == _sectorIdleCashDataList.end())
        throw Error(fmt::format("IdleCashManager: sector \"{}\" is unknown", sectorId));
    return withBoost ? entry->second.IdleCash : entry->second.IdleCashBase;
}

// Undoes the division in CalculateForFactory: with a ratio of 10, an idle rate of 5 stands for 50
// per second of live play.
double IdleCashManager::GetEarningRate(bool withBoost) const {
    return GetIdleCash(withBoost) * Config::IDLE_CASH_DEC_VALUE_RATIO;
}

double IdleCashManager::GetTotalIdleCashRewardValue(const SectorDbo& sector, bool withRewardedAd,
                                                    IdleCashCollectType type) const {
    if (type == IdleCashCollectType::HC)
        return sector.IdleCashValue * Config::IDLE_CASH_HC_MULTIPLIER;
    if (type == IdleCashCollectType::Ad && withRewardedAd)
        return sector.IdleCashValue * Config::IDLE_CASH_REWARDED_AD_MULTIPLIER;
    return sector.IdleCashValue;
}

void IdleCashManager::GiveIdleCashReward(const SectorDbo& sector, IdleCashCollectType type, std::string_view /*from*/,
                                         bool withAnim) {
    // Work this out before the resets below: they clear the flags it depends on, and `sector` may
    // be the current sector itself, whose IdleCashValue is about to become 0. A collect paid with
    // gems overrides the type that the caller passes.
    const double value =
        GetTotalIdleCashRewardValue(sector, RewardedAdSuccess, HardCurrencyPaid ? IdleCashCollectType::HC : type);
    HardCurrencyPaid = false;
    WaitForSuccess = false;
    RewardedAdSuccess = false;
    CurrentSector().IdleDuration = 0;
    CurrentSector().IdleCashValue = 0;
    Managers().Currency->IncreaseSoftCurrency(value, withAnim);
    // This saves the payment together with a new stamp, so that a crash neither loses the cash nor offers it again.
    Repositories().Sector->SetLastOnlineTime(CurrentSector());
}

// Pays nothing by itself. Success only sets a flag, which a later GiveIdleCashReward of type Ad
// turns into the higher payout; within this class, that call is also what clears WaitForSuccess.
void IdleCashManager::ShowRewardedAd() {
    WaitForSuccess = true;
    Managers().Ad->ShowRewardedAd(AdPlacementName::IDLE_CASH_AD, Callback(this, &IdleCashManager::OnRewardedAdSuccess),
                                  Callback(this, &IdleCashManager::OnRewardedAdClosed));
}

void IdleCashManager::OnBegin() {
    _sectorDboList = Repositories().Sector->DboCollection().SectorDboList;
    Init();
}

void IdleCashManager::OnReBegin() {
    Init();
}

void IdleCashManager::OnEnd() {
    _timer->StopTimer(true);
    _timer->OnTick.RemoveAll(this);
}

void IdleCashManager::Init() {
    // Zero entries come first because the calculation skips locked sectors, and all of them during
    // the core tutorial, yet GetIdleCash must still find each one.
    for (const Shared<SectorDbo>& sector : _sectorDboList)
        _sectorIdleCashDataList[sector->Id] = {};
    CalculateForAllSectors();
    StartCalculate();
}

void IdleCashManager::StartCalculate() {
    _timer = TimerContainer::Instance().CreateTimer("IdleCashManager");
    // Keeps a single subscription if the timer already carries one from an earlier begin. With
    // two, each tick would credit the off-screen sectors twice.
    _timer->OnTick.RemoveAll(this);
    _timer->OnTick.Add(this, &IdleCashManager::CalculateForAllSectors);
    _timer->StartTimer(TIMER_INTERVAL, TIMER_TARGET, true);
}

void IdleCashManager::CalculateForAllSectors() {
    if (TutorialHelper::IsPartActive(TutorialPartId::Core))
        return;
    for (const Shared<SectorDbo>& sector : _sectorDboList)
        if (sector->State == SectorState::UnLocked)
            CalculateForSector(*sector);
}

void IdleCashManager::CalculateForSector(SectorDbo& sector) {
    IdleCashData total;
    for (const Shared<FactoryDbo>& factory : sector.PlanetDbo->FactoryDboList) {
        if (!factory->IsUnlocked())
            continue;
        const IdleCashData rates = CalculateForFactory(*factory);
        factory->LastIdleCashBase = rates.IdleCashBase;
        factory->LastIdleCash = rates.IdleCash;
        total.IdleCashBase += rates.IdleCashBase;
        total.IdleCash += rates.IdleCash;
    }
    // Each call credits one second of earnings, matching the timer's interval: factories at 3 and
    // 4 add 7. An extra call for an off-screen sector would therefore pay it twice, whereas
    // RefreshForCurrentSector can run at will, since the current sector is not credited here.
    if (sector.Id != CurrentSector().Id)
        sector.IdleCashValue += total.IdleCash;
    _sectorIdleCashDataList[sector.Id] = total;
    OnIdleCashChangedEvent();
}

void IdleCashManager::OnRewardedAdSuccess() {
    RewardedAdSuccess = true;
    ZEventExtension::Raise(OnIdleCashRewardedAdSuccessEvent, this);
}

void IdleCashManager::OnRewardedAdClosed() {
    ZEventExtension::Raise(OnIdleCashRewardedAdClosedEvent, this);
}

} // namespace vantrel
