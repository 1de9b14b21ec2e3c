/*
 * Holds one set of plain values for each A/B test, with no logic of its own. Code that receives
 * remote values and code that loads the document meet at the single instance kept by the
 * application. Members start as false, zero or empty, so a default can't be told from a supplied
 * value of the same kind.
 */
#pragma once

#include "data/abtesting/ABTestingDbo.h"
#include "engine/core/Application.h"

namespace vantrel {

/// Remotely supplied test values, on their way into the A/B document. A test's `...Update` flag has it take them
/// whether or not its stored record asks to.
struct ABTestingDataStore { // NOLINT(clang-analyzer-optin.performance.Padding): grouped by test, and only one
    static ABTestingDataStore& Instance() { return App().Store<ABTestingDataStore>(); }

    bool UpdateRepository = false; ///< The document's next load takes values from here.

    // The braces matter for the variants: without them an enumeration member would start with an
    // indeterminate value.
    ABTestingVariant IntroVariant{};
    bool IntroUpdate = false;
    bool IntroEnable = false;
    bool IntroSkipButtonEnable = false;

    ABTestingVariant TutorialArrowVariant{};
    bool TutorialArrowUpdate = false;
    bool TutorialArrowAnimRestartEnable = false;

    // This test has no `...Update` flag, and neither do the tutorial text, tutorial, sector
    // tutorial and claw machine tests.
    ABTestingVariant TutorialPartStartv2Variant{};
    bool TutorialPartStartv2AddUpgradeCostEnable = false;
    int TutorialPartStartv2ReviewPopupShowWorkerIndex = 0;
    std::vector<std::string> TutorialPartStartv2TutorialPartOrderList;
    SharedList<ABTutorialPartDbo> TutorialPartStartv2DboList;

    ABTestingVariant TutorialTextVariant{};
    SharedList<ABTutorialPartTextDbo> TutorialPartTextDboList;

    ABTestingVariant RocketVariant{};
    bool RocketUpdate = false;
    int RollDeterministicPackageSize = 0;
    int RocketRoolDeterministicPackageCount = 0;
    int RegularRollUFODuration = 0;
    int RegularRollRocketDuration = 0;
    int RegularRollRocketPercentage = 0;
    int RegularRollAdpercentage = 0;
    std::vector<int> DeterministicPackageDelayList;
    std::vector<int> DeterministicTimeList;

    ABTestingVariant WorkerUnlockCostVariant{};
    bool WorkerUnlockCostUpdate = false;
    double WorkerCostMultiplier = 0;

    ABTestingVariant OfferDelayVariant{};
    bool OfferDelayUpdate = false;
    float OfferDelayTime = 0;

    ABTestingVariant TutorialVariant{};
    // In the stored tutorial record it is a false `Enabled` that replaces the guided tutorial;
    // `UnlockAll` then picks which strategy does so.
    bool TutorialEnabled = false;
    bool UnlockAll = false;
    int OfferRequestWorkerIndex = 0;

    ABTestingVariant ExplodingAnimationVariant{};
    bool ExplodingAnimationUpdate = false;
    bool ExplodingEnable = false;

    ABTestingVariant SectorTutorialVariant{};
    // As with the tutorial, false in the stored record is what lets the Sector part be skipped.
    bool SectorTutorialEnabled = false;

    ABTestingVariant ClawMachinev2Variant{};
    // Here the sense is the other way round: true in the stored record brings the claw machine.
    bool ClawMachinev2Enabled = false;
    int ClawMachinev2ReviewPopupShowWorkerIndex = 0;

    ABTestingVariant RemoveAdsv2Variant{};
    bool RemoveAdsv2Update = false;
    bool RemoveAdsv2Enabled = false;
    // Empty means that there is no tag, which no enumerator has to stand for.
    std::optional<PlayFabPlayerTag> RemoveAdsv2PlayFabVariantTag;

    ABTestingVariant WorkerClickv2Variant{};
    bool WorkerClickv2Update = false;
    bool WorkerClickv2Enabled = false;
};

} // namespace vantrel
