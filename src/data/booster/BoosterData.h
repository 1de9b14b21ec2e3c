#pragma once

#include "engine/core/JsonFields.h"

namespace vantrel {

NAMED_ENUM(BoosterCategory, Booster = 1, AdCampaign);
NAMED_ENUM(BoosterType, Cash_Multiplier = 1, Offline_IdleCash_Multiplier, Unlimited_Mineral, Ad_Campaign,
           Offline_TimeExtender);
NAMED_ENUM(BoosterSegment, Consumable, Premium);
/// The members' names are ids of the backend's catalogue.
NAMED_ENUM(BoosterId, Cash_Multiplier_600, Cash_Multiplier_3600, Cash_Multiplier_21600, Cash_Multiplier_3000,
           Offline_IdleCash_Multiplier_10800, Offline_IdleCash_Multiplier_86400, Offline_IdleCash_Multiplier_604800,
           Unlimited_Mineral_30, Unlimited_Mineral_600, Unlimited_Mineral_3600, Unlimited_Mineral_7200, Ad_Campaign_600,
           vcp_adcampaign_cashmultiplier_2x_2min);

/// One kind of booster, as the backend defines it.
struct BoosterConfigData {
    std::string Id; ///< Also the id of its catalogue item.
    BoosterSegment Segment{};
    BoosterCategory Category{};
    BoosterType Type{};
    std::string MultiplierValue;
    float Duration = 0; ///< Minutes.

    void Fields(auto& json) {
        json(FIELDS(Id)).ByName("Segment", Segment).ByName("Category", Category).ByName("Type", Type);
        json(FIELDS(MultiplierValue, Duration));
    }
};

/// What the backend reports of a booster and of a group alike.
struct BoosterRunData {
    BoosterType Type{};
    std::string MultiplierValue;
    std::optional<std::int64_t> EndDate; ///< Unix milliseconds.
    DateTime EndDateUTC;                 ///< Set from EndDate by the command that receives it.
    std::int64_t TimeLeft = 0;           ///< Milliseconds.
    std::int64_t TotalDuration = 0;      ///< Milliseconds.

    void Fields(auto& json) { json(FIELDS(Type, MultiplierValue, EndDate, TimeLeft, TotalDuration)); }
};

/// A running or expired booster.
struct BoosterData : BoosterRunData {
    BoosterCategory Category{};

    void Fields(auto& json) {
        BoosterRunData::Fields(json);
        json(FIELDS(Category));
    }
};

/// The running boosters of one type and one multiplier.
struct BoosterGroupData : BoosterRunData {
    std::vector<BoosterData> BoosterList;

    void Fields(auto& json) {
        BoosterRunData::Fields(json);
        json(FIELDS(BoosterList));
    }
};

/// The worker that must be unlocked before the free booster is offered.
struct FreeBoosterPopupConfigData {
    std::string SectorId;
    int FactoryIndex = 0;
    int WorkerIndex = 0;

    void Fields(auto& json) { json(FIELDS(SectorId, FactoryIndex, WorkerIndex)); }
};

} // namespace vantrel
