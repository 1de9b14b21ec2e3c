/*
 * Plays a visit sector by sector, reading the game's records to decide and tapping its buttons to
 * act. Play shares out the time and travels, and PlaySector then repeats its round until the time
 * is up: events, advertisement, research, a fresh shopping list, building, buying. The game runs
 * on during each tap, so the current sector is looked up anew, and the steps that open popups end
 * by returning to the planet, where the next step finds its buttons. The printed gains and the
 * times of the next advertisement and research try carry over from one visit to the next.
 */
#include "AutoPlayer.h"

#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/line/BaseStationDbo.h"
#include "data/line/FactoryDbo.h"
#include "data/line/PlanetDbo.h"
#include "data/line/ProductDbo.h"
#include "data/line/SectorRepository.h"
#include "data/line/TransporterDbo.h"
#include "data/line/WorkerDbo.h"
#include "economy/boosters/BoosterHelper.h"
#include "economy/research/ResearchProductManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/Error.h"
#include "engine/core/Text.h"
#include "engine/host/HeadlessHost.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"

namespace vantrel {
namespace {

/// Of a visit, while older sectors still have workers to hire.
constexpr double NEWEST_SECTOR_SHARE = 0.6;
constexpr double SECONDS_BETWEEN_ADS = 20 * 60;
constexpr double SECONDS_BETWEEN_RESEARCH_TRIES = 60;
constexpr double SECONDS_BETWEEN_ROUNDS = 3;
// Failures in a row, since one good round sets the count back to 0. The 41st throws, after at
// least two minutes of rounds 3 seconds apart.
constexpr int MOST_FAILED_ROUNDS = 40;

// Valid for the sector of the moment: a journey or the tutorial can change it, so call this again
// after taps.
const SectorDbo& Sector() {
    return *Repositories().Sector->CurrentSector();
}

/// Empty unless it is there to be unlocked.
Shared<SectorDbo> NextSector() {
    const Shared<SectorDbo> next = Repositories().Sector->GetNextSectorDbo(Sector().Id);
    return next && next->State == SectorState::Available ? next : nullptr;
}

/// The unlocked sectors that have workers left to hire, and always the newest.
std::vector<std::string> SectorsToVisit() {
    const SharedList<SectorDbo> sectors = Repositories().Sector->GetUnLockedSectors();
    std::vector<std::string> ids;
    // Only the last worker of the last factory is looked at, which stands for all of them as long
    // as hiring goes in order. The list must not be empty, as Play takes its last element for the
    // newest sector.
    for (const Shared<SectorDbo>& sector : sectors)
        if (sector == sectors.back() || sector->PlanetDbo->FactoryDboList.back()->WorkerDboList.back()->Locked)
            ids.push_back(sector->Id);
    return ids;
}

// The whole present state as lines of text. PrintGains tells old from new by the exact wording, so
// a changed format would print everything again within a run.
std::vector<std::string> Gains() {
    std::vector<std::string> gains;
    for (const Shared<SectorDbo>& sector : Repositories().Sector->GetUnLockedSectors()) {
        gains.push_back("sector " + sector->Id);
        for (const Shared<FactoryDbo>& factory : sector->PlanetDbo->FactoryDboList) {
            if (factory->IsUnlocked())
                gains.push_back(fmt::format("sector {} factory {}", sector->Id, factory->GetFactoryNo()));
            for (const Shared<WorkerDbo>& worker : factory->WorkerDboList)
                if (!worker->Locked)
                    gains.push_back(fmt::format("sector {} worker {}", sector->Id, worker->GetWorkerNo()));
        }
    }
    return gains;
}

/// What the next research level adds to a worker's earnings; 0 when it is not to be had.
double ResearchGain(const Shared<WorkerDbo>& worker) {
    const ProductDbo& product = *worker->ProductDbo;
    // Has to come before GetNextLevel, as there is no next level to look up at the maximum.
    if (product.Level == Config::MAX_PRODUCT_LEVEL)
        return 0;
    const ProductDboLevelData& next = product.GetLevelData(product.GetNextLevel());
    const double percent = next.IncrementRatio - product.GetLevelData(product.Level).IncrementRatio;
    // The product is only compared with that of other workers and with 0, so its unit does not
    // matter. A ratio that rises from 20 to 50 counts as 30 times the present earning.
    return worker->Level < next.LevelRequirement ? 0 : percent * worker->CalculateNthLevelProductEarning(worker->Level);
}

} // namespace

void AutoPlayer::Play(double seconds) {
    // Taken before the first wait, so that the way back to the planet is part of the visit.
    const double end = Seconds() + seconds;
    // What a start brings comes a moment after it.
    _hands.Wait(1);
    _hands.ReturnToPlanet();
    PrintGains();
    _longestWait = 0;

    std::vector<std::string> sectors = SectorsToVisit();
    const std::string newest = sectors.back();
    // With 1000 seconds and three sectors the newest gets 600 and the two older ones 200 each. The
    // lower bound of 1 keeps a single sector from dividing by zero.
    const double secondsForOlder = seconds * (1 - NEWEST_SECTOR_SHARE) / std::max<double>(std::ssize(sectors) - 1, 1);
    // Starts with the newest when the player is already there, which saves a journey.
    if (Sector().Id == newest)
        std::ranges::reverse(sectors);
    for (const std::string& id : sectors) {
        TravelTo(id);
        const double share = id == newest ? seconds * NEWEST_SECTOR_SHARE : secondsForOlder;
        // The last sector plays to the end of the visit whatever its share, so it takes up time
        // lost or gained before it. A lone sector thus gets the whole visit and not 60 percent.
        PlaySector(id == sectors.back() ? end : Seconds() + share);
    }
    fmt::print("{} longest wait {:.0f} s\n", DateTime::UtcNow().ToString(), _longestWait);
}

void AutoPlayer::PlaySector(double end) {
    double lastPurchase = Seconds();
    for (int failedRounds = 0; Seconds() < end; PrintGains()) {
        JoinTapEvents();
        WatchBoostAd();
        StartResearch();

        const Shared<SectorDbo> next = NextSector();
        const ShoppingList list = ShoppingList::For(Sector(), next ? next->UnLockPrice : INFINITY);
        // The wait is measured up to here, so the taps that carry out the list do not lengthen it.
        const double listed = Seconds();
        // An empty list holds the present levels, so Buy has nothing to tap and succeeds: saving
        // up is no failed round. If a factory cannot be built, Buy is left for the next round.
        failedRounds = BuildFactory() && Buy(list) ? 0 : failedRounds + 1;
        if (failedRounds > MOST_FAILED_ROUNDS)
            throw Error("the player cannot buy what there is cash for");
        _longestWait = std::max(_longestWait, listed - lastPurchase);
        if (!list.IsEmpty)
            lastPurchase = Seconds();

        _hands.Wait(SECONDS_BETWEEN_ROUNDS);
        _hands.ReturnToPlanet();
    }
}

void AutoPlayer::TravelTo(const std::string& sectorId) {
    if (Sector().Id != sectorId && _hands.Open("BtnMenu_Galaxy", "BtnChange_Sector" + sectorId) &&
        _hands.Press("BtnChange_Sector" + sectorId)) {
        // The outcome is not checked. If the journey fails, the rounds that follow play whichever
        // sector is current.
        _hands.WaitUntil([&] { return Sector().Id == sectorId; }, 30);
        _hands.Wait(3);
    }
    _hands.ReturnToPlanet();
}

void AutoPlayer::JoinTapEvents() {
    constexpr int MOST_TAPS = 30;
    for (const std::string_view button : {"BtnWorld", "BtnFix"})
        for (int taps = 0; taps < MOST_TAPS && _hands.ScrollAndPress(button);)
            ++taps;
    _hands.ReturnToPlanet();
}

void AutoPlayer::WatchBoostAd() {
    if (Seconds() < _nextAd || BoosterHelper::GetTotal_TimeLeft(BoosterType::Ad_Campaign) > 0)
        return;
    // Set before the attempt, so a popup that does not open also puts off the next try by 20
    // minutes.
    _nextAd = Seconds() + SECONDS_BETWEEN_ADS;
    if (_hands.Open("BtnAdCampaign", "AdCampaignPopup") && (_hands.Press("BtnWatchAd") || _hands.Press("BtnAdsFree")))
        _hands.Wait(1);
    _hands.ReturnToPlanet();
}

void AutoPlayer::StartResearch() {
    if (Seconds() < _nextResearch || !TutorialHelper::IsPartComplete(TutorialPartId::Product) ||
        Managers().Research->IsResearchInProgress())
        return;
    const SharedList<WorkerDbo> workers = Repositories().Sector->GetUnlockedWorkerDboListOnCurrentSector();
    const auto best = std::ranges::max_element(workers, {}, ResearchGain);
    // The first test covers an empty list, the second one where no worker has a research level
    // within reach. Neither sets the timer, so the next round looks again.
    if (best == workers.end() || ResearchGain(*best) == 0)
        return;
    _nextResearch = Seconds() + SECONDS_BETWEEN_RESEARCH_TRIES;
    // Each popup holds the button to the next, and the first that fails to open ends the chain.
    if (_hands.Open("BtnUpgrade_" + (*best)->Id, "WorkerPopup") &&
        _hands.Open("WorkerPopup/BtnProduct", "ProductPopup"))
        _hands.Open("BtnResearch_ProductItem_" + (*best)->ProductId, "ProductResearchPopup");
    _hands.ReturnToPlanet();
}

/// Also true when there is none to build.
bool AutoPlayer::BuildFactory() {
    for (const Shared<FactoryDbo>& factory : Sector().PlanetDbo->FactoryDboList)
        if (factory->LockedState == FactoryLockedState::Available)
            return _hands.ScrollAndPress("BtnUnlock_" + factory->Id);
    return true;
}

bool AutoPlayer::Buy(const ShoppingList& list) {
    // Held for the whole list, since a tap may change the current sector while the levels still
    // belong to this planet.
    const Shared<PlanetDbo> planet = Sector().PlanetDbo;
    for (size_t slot = 0; slot < list.Lines.size(); ++slot) {
        const ShoppingList::Line& line = list.Lines[slot];
        // A line's position is its factory's slot, which holds while the unlocked factories are
        // the first ones in the list.
        const FactoryDbo& factory = *planet->FactoryDboList[slot];
        // The ship and the factory come before the workers, so that supply is raised before the
        // need for it grows.
        if (!Upgrade(*factory.TransporterDbo, line.Transporter, "BtnUpgrade_Transporter_" + factory.Id,
                     "TransporterPopup") ||
            !Upgrade(factory, line.Factory, "BtnUpgrade_" + factory.Id, "FactoryPopup"))
            return false;
        for (size_t index = 0; index < line.Workers.size(); ++index) {
            const WorkerDbo& worker = *factory.WorkerDboList[index];
            // A locked worker here is the one to be hired, at level 1, so unlocking is all that is
            // needed.
            if (worker.Locked ? !_hands.ScrollAndPress("BtnUnlock_" + worker.Id)
                              : !Upgrade(worker, line.Workers[index], "BtnUpgrade_" + worker.Id, "WorkerPopup"))
                return false;
        }
    }
    for (int level = planet->BaseStationDbo->Level; level < list.StationLevel; ++level)
        if (!_hands.ScrollAndPress("BtnUpgrade_BaseStation"))
            return false;
    return !list.UnlocksNextSector || UnlockNextSector();
}

bool AutoPlayer::Upgrade(const DepartmentDbo& department, int level, const std::string& button,
                         const std::string& popup) {
    // A level already reached costs no tap, which lets a list go through every department without
    // harm.
    if (department.Level >= level)
        return true;
    if (!_hands.Open(button, popup))
        return false;
    // The popup's button bears the id of the worker or the factory.
    const std::string id = ReplaceAll(button.substr(button.find('_') + 1), "Transporter_", "");
    // Tens first, then ones: 23 levels take two taps at x10 and three at x1. The remainder is
    // worked out from the level really reached, so if one of the tens is lost, 13 single taps make
    // up for it.
    for (const int step : {10, 1}) {
        if (level - department.Level < step)
            continue;
        _hands.Press(fmt::format("{}/BtnToggle_x{}", popup, step));
        for (int taps = (level - department.Level) / step; taps > 0; --taps)
            _hands.Press(fmt::format("BtnUpgrade_{}_{}", popup, id));
    }
    _hands.Press(fmt::format("BtnHide_{}_{}", popup, id));
    // The presses above are not checked one by one; the level in the game's record decides whether
    // they worked.
    const bool isBought = department.Level >= level;
    // The tutorial may take the player to another sector from here, and the list is then void.
    return isBought && _hands.WaitUntil(Hands::IsAtPlanet, 1);
}

bool AutoPlayer::UnlockNextSector() {
    // There must be a sector to unlock. The list asks for this only at a finite price, and
    // PlaySector passes one only when NextSector has found a sector.
    const Shared<SectorDbo> next = NextSector();
    const std::string button = "BtnUnlock_GalaxyMenu_SectorItem_" + next->Id;
    return _hands.Open("BtnMenu_Galaxy", button) && _hands.Press(button) &&
           _hands.WaitUntil([&] { return next->State != SectorState::Available; }, 5);
}

void AutoPlayer::PrintGains() {
    for (const std::string& gain : Gains())
        if (_gains.insert(gain).second)
            fmt::print("{} {}\n", DateTime::UtcNow().ToString(), gain);
}

} // namespace vantrel
