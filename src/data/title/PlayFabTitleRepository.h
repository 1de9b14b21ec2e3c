#pragma once

#include "data/CommonRepository.h"
#include "data/title/PlayFabTitleDbo.h"

namespace vantrel {

struct PlayFabTitleCollection : EntityCollection {
    Shared<PlayFabTitleDbo> Title;

    void Fields(auto& json) { Required(json, FIELDS(Title)); }
};

extern template class ZRepository<PlayFabTitleCollection>;

/// The backend's title data. A start that received none runs on the last copy.
class PlayFabTitleRepository final : public CommonRepository<PlayFabTitleCollection> {
private:
    void OnInjectData(const Collection& collection) override;
};

} // namespace vantrel
