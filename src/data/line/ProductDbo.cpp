/*
 * Turns a product's research level into durations, an end time and picture names. Durations start
 * as hours in the level data and pass through GetDuration on the way to the end time.
 */
#include "data/line/ProductDbo.h"

#include "data/Config.h"
#include "framework/util/ZExtensions.h"

namespace vantrel {

// Duration is in hours: 1.5 gives 5400 seconds or 90 minutes.
float ProductDboLevelData::GetDuration(ZTimeDurationType type) const {
    switch (type) {
    case ZTimeDurationType::Seconds: return Duration * 3600;
    case ZTimeDurationType::Minutes: return Duration * 60;
    default: return Duration;
    }
}

std::string ProductDbo::GetSpriteName(int level) const {
    // A product that returns in the second sector keeps its pictures.
    constexpr std::string_view REPEAT_SUFFIX = "_S_2";
    std::string_view name = Id;
    // Only the view is shortened, so Id stays whole: "Gem_S_2" at level 3 gives "Gem_3".
    if (name.ends_with(REPEAT_SUFFIX))
        name.remove_suffix(REPEAT_SUFFIX.size());
    return fmt::format("{}_{}", name, level);
}

std::string ProductDbo::GetProductSpriteName() const {
    return GetSpriteName(Level < Config::MAX_PRODUCT_LEVEL ? GetNextLevel() : Level);
}

float ProductDbo::GetResearchDurationTotalSeconds() const {
    // A step is described by the level it leads to: at level 1 the entry for level 2 is read.
    return GetLevelData(GetNextLevel()).GetDuration(ZTimeDurationType::Seconds);
}

std::int64_t ProductDbo::GetResearchTotalSeconds() const {
    return ZExtensions::TotalSeconds(ResearchStartTime.AddSeconds(GetResearchDurationTotalSeconds()));
}

} // namespace vantrel
