#pragma once

#include "backend/protocol/PFCommandApi.h"

namespace vantrel {

struct PFCommand_UserDataGetRequestData {
    std::string PlayFabId;
    std::vector<std::string> KeyList;

    void Fields(auto& json) { json("Keys", KeyList)(FIELDS(PlayFabId)); }
};

struct UserDataRecord {
    std::string Value;

    void Fields(auto& json) { json(FIELDS(Value)); }
};

struct GetUserDataResult {
    std::optional<std::map<std::string, UserDataRecord>> Data; ///< Holds the keys that exist.

    void Fields(auto& json) { json(FIELDS(Data)); }
};

class PFCommand_UserDataGet final : public PFCommandApi<PFCommand_UserDataGetRequestData, GetUserDataResult> {
public:
    PFCommand_UserDataGet();

private:
    Json OnRequest(const PFCommand_UserDataGetRequestData& request) const override;
};

struct PFCommand_UserDataUpdateRequestData {
    Json DataSet = Json::Object(); ///< Texts by key, ten at most.

    void Fields(auto& json) { json("Data", DataSet); }
};

struct PFCommand_UserDataUpdate final : PFCommandApi<PFCommand_UserDataUpdateRequestData, PFCommandApiNoData> {
    PFCommand_UserDataUpdate();
};

struct GetTitleDataResult {
    std::optional<std::map<std::string, std::string>> Data;

    void Fields(auto& json) { json(FIELDS(Data)); }
};

/// Reads every title value. `PlayFabTitleDataStore::Save` takes the result's data.
struct PFCommand_TitleDataGet final : PFCommandApi<PFCommandApiNoData, GetTitleDataResult> {
    PFCommand_TitleDataGet();
};

} // namespace vantrel
