/*
 * Merges the configured rewards into the saved base stations and repairs the lock states and
 * levels of their factories. `OnInjectData` matches the rewards by level. `Fix` passes the
 * factories of a station to `FixFactory`, which decides by the station's level and by whether the
 * first worker is unlocked; at level 0 the tutorial's steps decide too. The repaired factories are
 * saved through the factory repository, not this one.
 */
#include "data/line/BaseStationRepository.h"

#include "data/RepositoryManager.h"
#include "data/line/FactoryRepository.h"
#include "data/line/PlanetDbo.h"
#include "data/line/SectorDbo.h"
#include "data/line/TransporterDbo.h"
#include "data/line/WorkerDbo.h"
#include "data/title/PlayFabTitleRepository.h"
#include "data/tutorial/TutorialRepository.h"
#include "engine/prefs/Preferences.h"

namespace vantrel {
namespace {

constexpr std::string_view FIXED_KEY = "BSFixControlled";
constexpr int REPAIR_LEVELS_PER_WORKER = 150;
/// Where the tutorial's upgrades leave the first factory.
constexpr int TUTORIAL_FACTORY_LEVEL = 11;

void RefreshRewards(const SharedList<RewardDbo>& stored, const SharedList<RewardDbo>& configured) {
    // The exchange goes both ways: the claim comes from the save, the amount from the
    // configuration. A reward found on one side only stays as it is.
    for (const auto& reward : configured) {
        const Shared<RewardDbo> match = FirstWhere(stored, [&](const RewardDbo& other) {
            return other.RewardType == reward->RewardType && other.RewardSubType == reward->RewardSubType;
        });
        if (match) {
            reward->Claimed = match->Claimed;
            match->Amount = reward->Amount;
        }
    }
}

bool IsCoreStepComplete(int position) {
    const auto core = FindById(Repositories().Tutorial->DboCollection().TutorialPartDboList, TutorialPartId::Core);
    // A missing part or too short a list counts as not complete.
    return core && position < std::ssize(core->StepDboList) &&
           core->StepDboList[position]->IsState(TutorialStepState::Complete);
}

void UnlockWithLevel(FactoryDbo& factory) {
    const auto bought = std::ranges::count_if(factory.WorkerDboList, [](const auto& each) { return !each->Locked; });
    // A transporter at 200 with 3 unlocked workers gives max(350, 450) = 450. A `MaxLevel` still
    // at 0 would press the level down to 0.
    const int level = std::max(factory.TransporterDbo->Level + REPAIR_LEVELS_PER_WORKER,
                               static_cast<int>(bought) * REPAIR_LEVELS_PER_WORKER);
    factory.Level = std::clamp(level, 0, factory.MaxLevel);
    factory.LockedState = FactoryLockedState::Unlocked;
}

/// Under an unbuilt base station only the first factory can be open, and the tutorial tells how far it had come.
void FixFirstFactory(FactoryDbo& factory) {
    const bool hasWorker = !factory.WorkerDboList.front()->Locked;
    if (factory.IsUnlocked() || (!hasWorker && (factory.SectorDbo->Id != "1" || !IsCoreStepComplete(1))))
        return;

    factory.LockedState = FactoryLockedState::Unlocked;
    // With a worker, steps 9 and 12 must be complete or the level stays; then 15 and 18 choose
    // between the fixed level and the computed one. Without a worker, step 4 alone leads to the
    // computed level.
    if (hasWorker ? !IsCoreStepComplete(9) || !IsCoreStepComplete(12) : !IsCoreStepComplete(4))
        return;
    if (hasWorker && (!IsCoreStepComplete(15) || !IsCoreStepComplete(18)))
        factory.Level = TUTORIAL_FACTORY_LEVEL;
    else
        UnlockWithLevel(factory);
}

void FixFactory(FactoryDbo& factory, int baseStationLevel) {
    if (factory.WorkerDboList.empty())
        return;
    if (baseStationLevel == 0) {
        if (factory.SlotIndex == 0)
            FixFirstFactory(factory);
    } else if (factory.WorkerDboList.front()->Locked) {
        // Slot 2 opens at level 16. At exactly that level the state is set whatever it was; above
        // it only a locked factory changes, so other states are kept.
        const int opensAt = factory.SlotIndex * BaseStationDbo::DEFAULT_BLOCK_SIZE;
        const bool wasPassedOver = baseStationLevel > opensAt && factory.LockedState == FactoryLockedState::Locked;
        if (baseStationLevel == opensAt || wasPassedOver)
            factory.LockedState = FactoryLockedState::Available;
    } else if (!factory.IsUnlocked()) {
        UnlockWithLevel(factory);
    }
}

} // namespace

template class ZRepository<BaseStationCollection>;

bool BaseStationRepository::IsFixed() {
    return Prefs().GetBool(FIXED_KEY);
}

void BaseStationRepository::RequestFix() {
    Prefs().DeleteKey(FIXED_KEY);
}

void BaseStationRepository::Fix() {
    for (const auto& station : Entries()) {
        if (!station->PlanetDbo)
            continue;
        for (const auto& factory : station->PlanetDbo->FactoryDboList)
            FixFactory(*factory, station->Level);
    }
    // The flag comes last, so a save that throws leaves the repair still due.
    Repositories().Factory->Save();
    Prefs().SetBool(FIXED_KEY, true);
}

void BaseStationRepository::OnMergeData(const Collection& local, const Collection& user) {
    RequireEntries(local->BaseStationDboList, user->BaseStationDboList);
}

void BaseStationRepository::OnInjectData(const Collection& collection) {
    for (const auto& station : collection->BaseStationDboList) {
        const auto config =
            Repositories().PlayFabTitle->DboCollection().Title->Reward_Config->GetRewardConfig(station->Id);
        if (!config)
            continue;
        for (const auto& entry : config->BaseStationRewardConfigList) {
            // A level new to the save takes the configured list with its reward objects; a known
            // one keeps its own list, which is then refreshed.
            const auto [stored, isNew] = station->Rewards.try_emplace(entry->Level, entry->Rewards);
            if (!isNew)
                RefreshRewards(stored->second, entry->Rewards);
        }
    }
}

} // namespace vantrel
