/*
 * Defines the stored form of the player's A/B tests: a common base with id, variant and state, and
 * a derived record for each known test with that variant's settings. The id ties it together,
 * since Create picks the type by it and the repository finds the record by it. Fields maps the
 * shared part and then calls the virtual OnFields for the rest. A new test therefore needs an id,
 * a record, a branch in Create and, if it takes remote values, a block in ABTestingRepository.
 */
#pragma once

#include "backend/PlayFabPlayerTag.h"
#include "data/RequiredFields.h"
#include "data/tutorial/TutorialActionData.h"
#include "data/tutorial/TutorialPartId.h"

namespace vantrel {

NAMED_ENUM(ABTestingVariant, Default, VariantA, VariantB, VariantC);
NAMED_ENUM(ABTestingStatus, Waiting, Activated);

namespace ABTestingId {

// Create compares these with the document's text exactly, including case. Changing one turns the
// records already stored under it into plain ones, whose settings are no longer read.
constexpr std::string_view Intro = "Intro";
constexpr std::string_view TutorialArrow = "TutorialArrow";
constexpr std::string_view TutorialPartStartv2 = "TutorialPartStartv2";
constexpr std::string_view TutorialText = "TutorialText";
constexpr std::string_view Rocket = "Rocket";
constexpr std::string_view WorkerUnlockCost = "WorkerUnlockCost";
constexpr std::string_view OfferDelay = "OfferDelay";
constexpr std::string_view Tutorial = "Tutorial";
constexpr std::string_view ExplodingAnimation = "ExplodingAnimation";
constexpr std::string_view SectorTutorial = "SectorTutorial";
constexpr std::string_view ClawMachinev2 = "ClawMachinev2";
constexpr std::string_view RemoveAdsv2 = "RemoveAdsv2";
constexpr std::string_view WorkerClickv2 = "WorkerClickv2";

} // namespace ABTestingId

/// The player's place in one A/B test. Each test has a kind of its own, which adds the settings of the variant.
struct ABTestingDbo {
    /// An empty record of the kind that the object's "Id" names; a plain one for an unknown test.
    static Shared<ABTestingDbo> Create(const Json& json);
    // The records are held through pointers to this base, and As<T> has to tell the kinds apart at
    // run time.
    virtual ~ABTestingDbo() = default;

    std::string Id;
    ABTestingVariant Variant{};
    bool Update = false;      ///< Take the remote values at the next load.
    ABTestingStatus Status{}; ///< Activated once the test's activation has been reported.

    // Not virtual, so that a kind can add fields through OnFields but cannot leave out the shared
    // ones.
    void Fields(JsonFields& json);

    /// The fields that the kind adds.
    virtual void OnFields(JsonFields& /*json*/) {}
};

struct ABTutorialPartDbo {
    TutorialPartId PartId{};
    Shared<TutorialActionData> ActionDataStart;

    void Fields(auto& json) {
        // Mapped by name here, while ABTutorialPartTextDbo maps its PartId as a plain field; keep
        // the two apart when editing documents.
        json.ByName("PartId", PartId);
        // Reading a part without this action throws a JsonError, so code that runs after a load
        // need not test the pointer. Writing makes no such check.
        Required(json, FIELDS(ActionDataStart));
    }
};

struct ABTutorialPartTextDbo {
    TutorialPartId PartId{};
    // Step 12 has the key "12". The map sorts its keys as text, so "10" comes before "2"; look
    // steps up by key and do not rely on the order.
    std::map<std::string, std::string> StepIdTextDict; ///< By the step's id in decimal.

    void Fields(auto& json) { json(FIELDS(PartId, StepIdTextDict)); }
};

struct ABIntroDbo final : ABTestingDbo {
    bool IntroEnable = false;
    bool IntroSkipButtonEnable = false;

    void OnFields(JsonFields& json) override { json(FIELDS(IntroEnable, IntroSkipButtonEnable)); }
};

struct ABTutorialArrowDbo final : ABTestingDbo {
    bool TutorialArrowAnimRestartEnable = false;

    void OnFields(JsonFields& json) override { json(FIELDS(TutorialArrowAnimRestartEnable)); }
};

// An update replaces all four settings together, so the part order and the parts come from the
// same set of remote values.
struct ABTutorialPartStartv2Dbo final : ABTestingDbo {
    bool AddUpgradeCostEnable = false;
    int ReviewPopupShowWorkerIndex = 0;
    std::vector<std::string> TutorialPartOrderList;
    SharedList<ABTutorialPartDbo> PartDboList;

    void OnFields(JsonFields& json) override {
        json(FIELDS(AddUpgradeCostEnable, ReviewPopupShowWorkerIndex, TutorialPartOrderList, PartDboList));
    }
};

struct ABTutorialTextDbo final : ABTestingDbo {
    SharedList<ABTutorialPartTextDbo> PartDboList;

    void OnFields(JsonFields& json) override { json(FIELDS(PartDboList)); }
};

struct ABRocketDbo final : ABTestingDbo {
    std::vector<int> DeterministicTimeList;
    std::vector<int> DeterministicPackageDelayList;
    int RollDeterministicPackageSize = 0;
    // The JSON key is the member's own spelling. Correcting it would stop the value from being
    // found in documents already saved.
    int RocketRoolDeterministicPackageCount = 0;
    int RegularRollAdpercentage = 0;
    int RegularRollRocketPercentage = 0;
    int RegularRollRocketDuration = 0;
    int RegularRollUFODuration = 0;

    void OnFields(JsonFields& json) override {
        json(FIELDS(DeterministicTimeList, DeterministicPackageDelayList, RollDeterministicPackageSize,
                    RocketRoolDeterministicPackageCount, RegularRollAdpercentage, RegularRollRocketPercentage,
                    RegularRollRocketDuration, RegularRollUFODuration));
    }
};

struct ABWorkerCostDbo final : ABTestingDbo {
    double WorkerCostMultiplier = 0;
    // Separate from the base's Status. A remote update writes the variant and the multiplier but
    // leaves this as it was saved.
    bool IsActivated = false;

    void OnFields(JsonFields& json) override { json(FIELDS(WorkerCostMultiplier, IsActivated)); }
};

struct ABOfferDelayDbo final : ABTestingDbo {
    float DelayTime = 0;
    // The player's own progress rather than a setting: a remote update changes DelayTime and keeps
    // this.
    bool InitialOfferSeen = false;

    void OnFields(JsonFields& json) override { json(FIELDS(DelayTime, InitialOfferSeen)); }
};

struct ABTutorialDbo final : ABTestingDbo {
    bool Enabled = false;
    bool UnlockAll = false;
    // Not among the values that a remote update sets; it keeps what the document holds.
    int OfferRequestWorkerIndex = 0;

    void OnFields(JsonFields& json) override { json(FIELDS(Enabled, UnlockAll, OfferRequestWorkerIndex)); }
};

struct ABExplodingAnimationDbo final : ABTestingDbo {
    bool ExplodingEnable = false;

    void OnFields(JsonFields& json) override { json(FIELDS(ExplodingEnable)); }
};

struct ABSectorTutorialDbo final : ABTestingDbo {
    bool Enabled = false;

    void OnFields(JsonFields& json) override { json(FIELDS(Enabled)); }
};

struct ABClawMachinev2Dbo final : ABTestingDbo {
    bool Enabled = false;
    int ReviewPopupShowWorkerIndex = 0;

    void OnFields(JsonFields& json) override { json(FIELDS(Enabled, ReviewPopupShowWorkerIndex)); }
};

struct ABRemoveAdsv2Dbo final : ABTestingDbo {
    bool Enabled = false;
    // Optional, so that having no tag stays distinct from every tag there is.
    std::optional<PlayFabPlayerTag> PlayFabVariantTag;

    void OnFields(JsonFields& json) override { json(FIELDS(Enabled, PlayFabVariantTag)); }
};

struct ABWorkerClickv2Dbo final : ABTestingDbo {
    bool Enabled = false;

    void OnFields(JsonFields& json) override { json(FIELDS(Enabled)); }
};

} // namespace vantrel
