/*
 * Computes, for each unlocked sector, what its factories earned and how their mineral stock moved
 * while the player was away. A begin or a resume enters through Init, and StartCalculate then
 * walks the sectors. CalculateForSector fixes one length of absence, takes each unlocked factory
 * through the cash calculation and then the mineral drain, and leaves the result in the sector's
 * idle fields. For active boosters both steps rely on TimeLeftOnLeaving, so a change there moves
 * cash and minerals alike.
 */
#include "economy/idle/OfflineManager.h"

#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/line/PlanetDbo.h"
#include "data/line/SectorRepository.h"
#include "data/player/OfflineCashManagerRepository.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/idle/OfflineCashInfoData.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"

#include <cmath>

namespace vantrel {
namespace {

/// A booster as it bears on one factory.
struct Boost {
    BoosterCategory Category;
    BoosterType Type;
    double Multiplier;
    double TimeLeft; ///< Seconds.
    double Rate;     ///< The cash per second that it multiplies.
};

// The && binds before the ?:, so the base rate needs both a Booster() and one of the three listed
// types. An active group that fails either test is paid on LastIdleCash.
double SelectRate(const BoosterGroupDbo& group, const FactoryDbo& factory) {
    using enum BoosterType;
    const bool multipliesCash =
        group.Type == Cash_Multiplier || group.Type == Offline_IdleCash_Multiplier || group.Type == Ad_Campaign;
    return group.Booster() && multipliesCash ? factory.LastIdleCashBase : factory.LastIdleCash;
}

/// What a group had left when the player went away. Its own count says so, unless the backend has since brought it up
/// to date; then the dates tell for how long it has run.
double TimeLeftOnLeaving(const BoosterGroupDbo& group, const SectorDbo& sector) {
    // EndDateUTC is measured against the UTC clock and LastOnlineTime against Now(). Mixing the
    // two would shift the result by the time zone offset.
    const double toEnd = (group.EndDateUTC - DateTime::UtcNow()).TotalSeconds();
    const double sinceLeaving = (DateTime::Now() - sector.LastOnlineTime).TotalSeconds();
    // TotalDuration minus toEnd is how long the booster has run since its start, so one begun
    // during the absence counts from its start only. With a duration of 600, 200 to the end, 300
    // away and a TimeLeft of 200, hasRun is min(300, 400) = 300, and 300 is returned.
    const double hasRun = std::min(sinceLeaving, group.TotalDuration - toEnd);
    // With an end date already past, only the group's own TimeLeft counts, and the 0.0 stops a
    // negative count from getting through.
    return std::max({0.0, group.TimeLeft, toEnd > 0 ? hasRun : 0.0});
}

std::vector<Boost> RunningBoosts(const FactoryDbo& factory) {
    std::vector<Boost> boosts;
    for (const auto& group : Managers().Booster->GetActiveBoosterGroupDboList()) {
        const auto category = group->AdCampaign() ? BoosterCategory::AdCampaign : BoosterCategory::Booster;
        boosts.push_back({category, group->Type, group->MultiplierValue, TimeLeftOnLeaving(*group, *factory.SectorDbo),
                          SelectRate(*group, factory)});
    }
    return boosts;
}

// Expired boosters carry their own TimeLeft, so it is taken as it stands, and the rate is the base
// one whatever the type.
std::vector<Boost> ExpiredBoosts(const FactoryDbo& factory) {
    std::vector<Boost> boosts;
    for (const auto& expired : Managers().Booster->GetExpiredBoosterDboList())
        boosts.push_back(
            {expired->Category, expired->Type, expired->Multiplier, expired->TimeLeft, factory.LastIdleCashBase});
    return boosts;
}

/// Each booster pays for the time that it ran. What is left after the longest of them is paid once, unboosted.
OfflineCashInfoData CalculateForFactory(const FactoryDbo& factory, double timeAway) {
    // Boosters that overlap add up and do not multiply each other. Away 1000 s at a rate of 10, x2
    // for 600 s gives 12000 and x3 for 200 s gives 6000. The longest run is 600 s, so 400 s at the
    // base rate add 4000, for a total of 22000.
    OfflineCashInfoData info;
    double longestRun = 0;
    const auto perform = [&](std::string_view title, const std::vector<Boost>& boosts) {
        if (!boosts.empty())
            ZLog::Log(fmt::format("(OfflineManager) === PERFORM {} === Time away: {}", title, timeAway),
                      ZLogName::Booster);
        for (const Boost& boost : boosts) {
            // The clamp needs timeAway to be at least 0, which GetTimeAway ensures. A booster that
            // outlasts the absence is paid for the absence only.
            const double run = std::clamp(boost.TimeLeft, 0.0, timeAway);
            const double gain = boost.Rate * run * boost.Multiplier;
            longestRun = std::max(longestRun, run);
            info.AddBoosterInfo(boost.Category, boost.Type, boost.Multiplier, gain);
            info.TotalGain += gain;
            ZLog::Log(fmt::format("{} x{}, time left: {}, unboosted: {} -- ({} MODE) {} x {} x {}, total: {}",
                                  boost.Type, boost.Multiplier, boost.TimeLeft, timeAway - run,
                                  run < timeAway ? "MIXED" : "FULL BOOSTED", boost.Rate, run, boost.Multiplier,
                                  info.TotalGain),
                      ZLogName::Booster);
        }
    };
    perform("BOOSTERS", RunningBoosts(factory));
    perform("EXPIRED BOOSTERS", ExpiredBoosts(factory));
    // Both perform calls must come first, because they raise longestRun through the captured
    // reference. Without boosters it stays 0 and the whole absence is paid at the base rate.
    info.TotalGain += (timeAway - longestRun) * factory.LastIdleCashBase;
    return info;
}

void DrainMinerals(FactoryDbo& factory, double timeAway) {
    // Time under an Unlimited_Mineral booster uses no stock, so it is taken off the absence. If
    // nothing remains, the storage is left as it was.
    double seconds = timeAway;
    for (const auto& group : Managers().Booster->GetActiveBoosterGroupDboList()) {
        if (group->Type == BoosterType::Unlimited_Mineral)
            seconds -= TimeLeftOnLeaving(*group, *factory.SectorDbo);
    }
    if (seconds <= 0)
        return;
    // A negative drain fills the storage, and the clamp stops it at the capacity. For 600 s, a
    // requirement of 8 against 5 takes 1800, so a stock of 2000 falls to 200 and a stock of 1000
    // to 0.
    const double drain = factory.GetTotalMineralRequirementPerSecond() - factory.Get_m_speed_fs();
    factory.MineralStorage = std::clamp(factory.MineralStorage - drain * seconds, 0.0, factory.MineralCapacity);
}

} // namespace

bool OfflineManager::IsActive() const {
    return Repositories().OfflineCashManager->IsOfflineCashManagerActive();
}

void OfflineManager::StartCalculate() {
    for (const Shared<SectorDbo>& sector : Repositories().Sector->GetUnLockedSectors())
        CalculateForSector(*sector);
}

// The inventory update calls this after each list it handles, changed or not, so the event alone
// does not prove that the entitlement is different.
void OfflineManager::OfflineCashManagerUserDataUpdated() {
    ZLog::Log("OfflineCashManagerUserDataUpdated", ZLogName::OfflineManager);
    ZEventExtension::Raise(OnOfflineCashManagerUserDataUpdatedEvent, this);
}

void OfflineManager::Init() {
    if (!TutorialHelper::IsTutorialActive())
        StartCalculate();
}

void OfflineManager::CalculateForSector(SectorDbo& sector) {
    const double timeAway = GetTimeAway(sector);
    OfflineCashInfoData info;
    for (const Shared<FactoryDbo>& factory : sector.PlanetDbo->FactoryDboList) {
        if (!factory->IsUnlocked())
            continue;
        info.Merge(CalculateForFactory(*factory, timeAway));
        DrainMinerals(*factory, timeAway);
    }

    sector.IdleDuration = timeAway;
    // TotalGain has to be read before the next statement moves info away.
    sector.IdleCashValue = info.TotalGain;
    sector.IdleInfo = Share(std::move(info));
    // An expired booster pays only the first sector.
    Managers().Booster->ClearExpiredBoosterDboList();
}

double OfflineManager::GetTimeAway(const SectorDbo& sector) const {
    const double cap = IsActive() ? Config::MAX_OFFLINE_MANAGER_TIME_DURATION : Config::MAX_OFFLINE_TIME_DURATION;
    // Whole seconds only: 59.9 s count as 59. A clock set back gives a negative span, which
    // becomes 0, and the cap depends on whether the offline cash manager is active at this moment.
    return std::clamp(std::floor((DateTime::Now() - sector.LastOnlineTime).TotalSeconds()), 0.0, cap);
}

} // namespace vantrel
