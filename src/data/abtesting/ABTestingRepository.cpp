/*
 * Brings the player's stored A/B records up to date with the values in ABTestingDataStore each
 * time the data is loaded. OnInjectData is the centre: it runs the offline pass, then the online
 * pass if the backend can be reached, clears the update requests and saves. Both passes go through
 * StartUpdate, which decides whether a record changes and hands it back for its settings to be
 * filled in. Records are changed in place, so there is no step that puts them back into the
 * collection.
 */
#include "data/abtesting/ABTestingRepository.h"

#include "platform/backend/BackendClient.h"
#include "services/abtesting/ABTestingDataStore.h"

namespace vantrel {

// Pairs with the extern template declaration in the header: the members are compiled here once,
// and other sources that include the header link to them.
template class ZRepository<ABTestingCollection>;

void ABTestingRepository::OnMergeData(const Collection& local, const Collection& user) {
    // The result is dropped, as the call serves only to check that each local test has a record
    // among the user's. With Intro and Rocket in the local list and only Intro in the user's,
    // Rocket is the one that is not found. Extra records on the user's side are not looked at.
    for (const Shared<ABTestingDbo>& test : local->ABTestingDboList)
        RequireById(user->ABTestingDboList, test->Id);
}

void ABTestingRepository::OnInjectData(const Collection& collection) {
    // While this is off, neither a record's own request nor a forced update from the store changes
    // anything.
    if (ABTestingDataStore::Instance().UpdateRepository) {
        TakeOfflineValues();
        if (App().Provided<BackendClient>().IsReachable())
            TakeOnlineValues();
    }
    // Has to come after both passes, because StartUpdate reads this flag. Clearing it sooner would
    // make the passes skip the records that asked for an update.
    for (const Shared<ABTestingDbo>& test : collection->ABTestingDboList)
        test->Update = false;
    Save();
}

// An empty result covers three cases that callers treat alike: no record with that id, a record of
// another kind, and no update wanted. For example, Update false with isForced false leaves the
// record alone, while either one being true lets it through.
template <class T>
Shared<T> ABTestingRepository::StartUpdate(std::string_view id, ABTestingVariant variant, bool isForced) {
    Shared<T> test = GetABTestingDbo<T>(id);
    if (!test || !(test->Update || isForced))
        return {};
    // Set only once the update is certain, so a record that is skipped keeps its old variant
    // together with its old settings. The caller must fill in the settings that belong to the new
    // variant.
    test->Variant = variant;
    return test;
}

// No call here passes isForced, so the record's own Update flag alone decides. New store values do
// not reach a record that has not asked for them.
void ABTestingRepository::TakeOfflineValues() {
    const ABTestingDataStore& store = ABTestingDataStore::Instance();
    if (const auto test =
            StartUpdate<ABTutorialPartStartv2Dbo>(ABTestingId::TutorialPartStartv2, store.TutorialPartStartv2Variant)) {
        test->AddUpgradeCostEnable = store.TutorialPartStartv2AddUpgradeCostEnable;
        test->ReviewPopupShowWorkerIndex = store.TutorialPartStartv2ReviewPopupShowWorkerIndex;
        test->TutorialPartOrderList = store.TutorialPartStartv2TutorialPartOrderList;
        test->PartDboList = store.TutorialPartStartv2DboList;
    }
    if (const auto test = StartUpdate<ABTutorialTextDbo>(ABTestingId::TutorialText, store.TutorialTextVariant))
        test->PartDboList = store.TutorialPartTextDboList;
    if (const auto test = StartUpdate<ABTutorialDbo>(ABTestingId::Tutorial, store.TutorialVariant)) {
        test->Enabled = store.TutorialEnabled;
        test->UnlockAll = store.UnlockAll;
    }
    if (const auto test = StartUpdate<ABSectorTutorialDbo>(ABTestingId::SectorTutorial, store.SectorTutorialVariant))
        test->Enabled = store.SectorTutorialEnabled;
    if (const auto test = StartUpdate<ABClawMachinev2Dbo>(ABTestingId::ClawMachinev2, store.ClawMachinev2Variant)) {
        test->Enabled = store.ClawMachinev2Enabled;
        test->ReviewPopupShowWorkerIndex = store.ClawMachinev2ReviewPopupShowWorkerIndex;
    }
}

// Each call passes the store's own update flag for its test as isForced, so the remote side can
// replace a record that made no request. With IntroUpdate true, the Intro record takes the new
// values even if its Update is false.
void ABTestingRepository::TakeOnlineValues() {
    const ABTestingDataStore& store = ABTestingDataStore::Instance();
    if (const auto test = StartUpdate<ABIntroDbo>(ABTestingId::Intro, store.IntroVariant, store.IntroUpdate)) {
        test->IntroEnable = store.IntroEnable;
        test->IntroSkipButtonEnable = store.IntroSkipButtonEnable;
    }
    if (const auto test = StartUpdate<ABTutorialArrowDbo>(ABTestingId::TutorialArrow, store.TutorialArrowVariant,
                                                          store.TutorialArrowUpdate))
        test->TutorialArrowAnimRestartEnable = store.TutorialArrowAnimRestartEnable;
    // Lists, percentages and durations are replaced as a whole, so that no value of the former
    // variant is mixed with the new ones.
    if (const auto test = StartUpdate<ABRocketDbo>(ABTestingId::Rocket, store.RocketVariant, store.RocketUpdate)) {
        test->DeterministicTimeList = store.DeterministicTimeList;
        test->DeterministicPackageDelayList = store.DeterministicPackageDelayList;
        test->RegularRollAdpercentage = store.RegularRollAdpercentage;
        test->RegularRollRocketPercentage = store.RegularRollRocketPercentage;
        test->RegularRollRocketDuration = store.RegularRollRocketDuration;
        test->RegularRollUFODuration = store.RegularRollUFODuration;
        test->RocketRoolDeterministicPackageCount = store.RocketRoolDeterministicPackageCount;
        test->RollDeterministicPackageSize = store.RollDeterministicPackageSize;
    }
    if (const auto test = StartUpdate<ABWorkerCostDbo>(ABTestingId::WorkerUnlockCost, store.WorkerUnlockCostVariant,
                                                       store.WorkerUnlockCostUpdate))
        test->WorkerCostMultiplier = store.WorkerCostMultiplier;
    if (const auto test =
            StartUpdate<ABOfferDelayDbo>(ABTestingId::OfferDelay, store.OfferDelayVariant, store.OfferDelayUpdate))
        test->DelayTime = store.OfferDelayTime;
    if (const auto test = StartUpdate<ABExplodingAnimationDbo>(
            ABTestingId::ExplodingAnimation, store.ExplodingAnimationVariant, store.ExplodingAnimationUpdate))
        test->ExplodingEnable = store.ExplodingEnable;
    if (const auto test = StartUpdate<ABRemoveAdsv2Dbo>(ABTestingId::RemoveAdsv2, store.RemoveAdsv2Variant,
                                                        store.RemoveAdsv2Update)) {
        test->Enabled = store.RemoveAdsv2Enabled;
        test->PlayFabVariantTag = store.RemoveAdsv2PlayFabVariantTag;
    }
    // T must match the type that Create gives for this id. With any other pairing the lookup comes
    // back empty and the block is skipped without an error.
    if (const auto test = StartUpdate<ABWorkerClickv2Dbo>(ABTestingId::WorkerClickv2, store.WorkerClickv2Variant,
                                                          store.WorkerClickv2Update))
        test->Enabled = store.WorkerClickv2Enabled;
}

} // namespace vantrel
