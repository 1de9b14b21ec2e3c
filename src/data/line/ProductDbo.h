#pragma once

#include "engine/core/JsonFields.h"
#include "framework/util/ZTimeUtil.h"

namespace vantrel {

struct WorkerDbo;

/// What one research level of a product takes and gives.
struct ProductDboLevelData {
    int Level = 0;
    double IncrementRatio = 0; ///< The percentage added to the unit price.
    float Duration = 0;        ///< Hours of research to reach this level.
    int LevelRequirement = 0;  ///< The level that the product's worker needs.

    float GetDuration(ZTimeDurationType type) const;
};

/// What one worker makes, and how far it has been researched.
struct ProductDbo {
    std::string Id;
    int Level = 1;
    double UnitPrice = 0; ///< Before research and boosters; see ProductHelper.
    DateTime ResearchStartTime;
    DateTime ResearchEndTime;
    std::vector<std::string> NameList; ///< By level.
    double ResearchTimeLeft = 0;       ///< Seconds.
    int SkippedAdCount = 0;            ///< Within the running research.

    // Set at every start.
    std::vector<int> WaitingTimeList; ///< Hours, by research step.
    std::vector<ProductDboLevelData> LevelDataList;
    Weak<vantrel::WorkerDbo> WorkerDbo;

    bool IsResearching() const { return ResearchTimeLeft >= 0 && ResearchEndTime.Ticks != 0; }
    int GetNextLevel() const { return Level + 1; }
    const ProductDboLevelData& GetLevelData(int level) const { return LevelDataList.at(level - 1); }
    const std::string& GetProductName(int level) const { return NameList.at(level - 1); }
    const std::string& GetProductName() const { return GetProductName(Level); }

    std::string GetSpriteName(int level) const;
    std::string GetSpriteName() const { return GetSpriteName(Level); }
    /// The picture of the next research level, or of the last.
    std::string GetProductSpriteName() const;

    /// The seconds that a research step takes.
    int GetMaxWaitTime(int index) const { return WaitingTimeList.at(index) * 3600; }
    /// The seconds that the next research takes. Neither this nor the next has an answer at the last level.
    float GetResearchDurationTotalSeconds() const;
    /// When the running research ends if nothing is skipped, in Unix seconds.
    std::int64_t GetResearchTotalSeconds() const;

    void Fields(auto& json) {
        json(FIELDS(Id, Level, UnitPrice, ResearchStartTime, ResearchEndTime, NameList, ResearchTimeLeft,
                    SkippedAdCount));
    }
};

} // namespace vantrel
