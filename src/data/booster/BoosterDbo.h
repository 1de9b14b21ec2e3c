#pragma once

#include "data/booster/BoosterData.h"

namespace vantrel {

/// The stored copy of a booster's definition.
struct BoosterConfigDbo : BoosterConfigData {
    float DurationSeconds() const { return Duration * 60; }
};

struct ActiveBoosterDbo {
    BoosterCategory Category{};
    BoosterType Type{};
    std::string MultiplierValue;
    std::int64_t EndDate = 0; ///< As in its group.
    DateTime EndDateUTC;
    std::int64_t TimeLeft = 0;      ///< Milliseconds.
    std::int64_t TotalDuration = 0; ///< Milliseconds.

    void Fields(auto& json) {
        json.ByName("Category", Category).ByName("Type", Type);
        json(FIELDS(MultiplierValue, EndDate, EndDateUTC, TimeLeft, TotalDuration));
    }
};

struct ExpiredBoosterDbo {
    BoosterCategory Category{};
    BoosterType Type{};
    double Multiplier = 0;
    std::string MultiplierValue;
    std::int64_t EndDate = 0;
    DateTime EndDateUTC;
    double TimeLeft = 0;            ///< Seconds.
    std::int64_t TotalDuration = 0; ///< Milliseconds.

    void Fields(auto& json) {
        json.ByName("Category", Category).ByName("Type", Type);
        json(FIELDS(Multiplier, MultiplierValue, EndDate, EndDateUTC, TimeLeft, TotalDuration));
    }
};

/// The running boosters of one type and one multiplier, which share a slot of the head-up display.
struct BoosterGroupDbo {
    DateTime EndDateUTC;
    /// Milliseconds: since 1970 when the backend started the group, since year 1 when the game did.
    std::int64_t EndDate = 0;
    double MultiplierValue = 0;
    double TimeLeft = 0;      ///< Seconds.
    double TotalDuration = 0; ///< Seconds.
    int SlotIndex = 0;
    BoosterType Type{};
    SharedList<ActiveBoosterDbo> Boosters;
    double TimeLeftMilliseconds = 0;

    Shared<ActiveBoosterDbo> GetBooster(BoosterCategory category) const;
    Shared<ActiveBoosterDbo> Booster() const { return GetBooster(BoosterCategory::Booster); }
    Shared<ActiveBoosterDbo> AdCampaign() const { return GetBooster(BoosterCategory::AdCampaign); }

    /// Takes the times and the boosters that the backend reports.
    void SetRun(const BoosterGroupData& data);
    /// Brings the time left up to date; it turns negative after the end. An offline multiplier does not run down.
    void Update();

    void Fields(auto& json) {
        json(FIELDS(EndDateUTC, EndDate, MultiplierValue, TimeLeft, TotalDuration, SlotIndex, Type, Boosters,
                    TimeLeftMilliseconds));
    }
};

/// One kind of booster that the player owns.
struct BoosterInventory {
    std::string Id;
    int Count = 0;
    Shared<BoosterConfigDbo> BoosterDefinition;
};

/// The texts of the free booster's popup.
struct FreeBoosterRewardData {
    std::string Title;
    std::string DescriptionFirst;
    std::string DescriptionSecond;
    std::string DescriptionThird;
    int Duration = 0; ///< Seconds.
};

} // namespace vantrel
