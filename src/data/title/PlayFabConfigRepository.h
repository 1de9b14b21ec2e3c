/*
 * Holds the API version and each platform's minimum version in one repository entry.
 */
#pragma once

#include "data/CommonRepository.h"
#include "data/RequiredFields.h"

namespace vantrel {

// OnInjectData fills this by position, so the order of the members matters: swapping the two
// strings would still compile but exchange the platforms.
struct PlayFabConfigDbo {
    int ApiVersion = 0;
    std::string MinApiVersion_Android;
    std::string MinApiVersion_IOS;

    void Fields(auto& json) { json(FIELDS(ApiVersion, MinApiVersion_Android, MinApiVersion_IOS)); }
};

struct PlayFabConfigCollection : EntityCollection {
    Shared<PlayFabConfigDbo> Config;

    void Fields(auto& json) { Required(json, FIELDS(Config)); }
};

extern template class ZRepository<PlayFabConfigCollection>;

/// Mirrors the versions that the backend reported at this start.
class PlayFabConfigRepository final : public CommonRepository<PlayFabConfigCollection> {
private:
    void OnInjectData(const Collection& collection) override;
};

} // namespace vantrel
