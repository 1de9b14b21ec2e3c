/*
 * Looks up booster definitions and folds the backend's reports into the stored ones. When its id
 * is already in the list, the free booster is the very same object, so a later sync of the list
 * changes it too.
 */
#include "data/booster/BoosterConfigRepository.h"

#include "data/Lookup.h"

namespace vantrel {

template class ZRepository<BoosterConfigCollection>;

Shared<BoosterConfigDbo> BoosterConfigRepository::GetBoosterConfigDbo(std::string_view id) const {
    return FindById(DboCollection().BoosterConfigDboList, id);
}

Shared<BoosterConfigDbo> BoosterConfigRepository::GetBoosterConfigDbo(BoosterCategory category, BoosterType type,
                                                                      std::string_view multiplier,
                                                                      double duration) const {
    // All four must match exactly, and "2" does not find "2.0".
    return FirstWhere(DboCollection().BoosterConfigDboList, [&](const BoosterConfigDbo& config) {
        return config.Category == category && config.Type == type && config.MultiplierValue == multiplier &&
               config.Duration == duration;
    });
}

void BoosterConfigRepository::SyncBoosterConfigDboList(const std::vector<BoosterConfigData>& boosterConfigDataList) {
    for (const BoosterConfigData& data : boosterConfigDataList) {
        // Assigning through the pointer lets whoever holds this definition see the new values.
        // Definitions that the report leaves out stay in the list.
        if (const Shared<BoosterConfigDbo> stored = GetBoosterConfigDbo(data.Id))
            *stored = BoosterConfigDbo{data};
        else
            DboCollection().BoosterConfigDboList.push_back(Share(BoosterConfigDbo{data}));
    }
    Save();
}

void BoosterConfigRepository::SyncFreeBoosterConfigDbo(const BoosterConfigData& boosterConfigData) {
    // A stored definition wins over the values passed in, which serve only when the id is unknown.
    // Nothing is saved here.
    const Shared<BoosterConfigDbo> stored = GetBoosterConfigDbo(boosterConfigData.Id);
    DboCollection().FreeBoosterConfigDbo = stored ? stored : Share(BoosterConfigDbo{boosterConfigData});
}

} // namespace vantrel
