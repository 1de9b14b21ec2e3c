#pragma once

#include "backend/protocol/PFCommandApi.h"

namespace vantrel {

struct PFCommand_UserDataGetRequestData {
    std::string PlayFabId;
    std::vector<std::string> KeyList;
    /// Asks for the documents only when the saved game has another version than this.
    std::optional<std::int64_t> IfChangedSince;
    /// Asks for the version that this writer last wrote.
    std::optional<std::string> Writer;

    void Fields(auto& json) { json("Keys", KeyList)(FIELDS(PlayFabId, IfChangedSince, Writer)); }
};

struct UserDataRecord {
    std::string Value;

    void Fields(auto& json) { json(FIELDS(Value)); }
};

struct GetUserDataResult {
    std::optional<std::map<std::string, UserDataRecord>> Data; ///< Holds the keys that exist.
    std::optional<std::int64_t> DataVersion;                   ///< The saved game's, which every update raises.
    std::optional<std::int64_t> WriterVersion; ///< The latest that the writer asked about wrote; 0 for none.

    void Fields(auto& json) { json(FIELDS(Data, DataVersion, WriterVersion)); }
    /// The texts that `Data` holds of those keys, as asked: a reply may hold others, which nobody asked for.
    std::vector<std::pair<std::string, std::string>> Texts(const std::vector<std::string>& keys) const;
};

class PFCommand_UserDataGet final : public PFCommandApi<PFCommand_UserDataGetRequestData, GetUserDataResult> {
public:
    PFCommand_UserDataGet();

private:
    Json OnRequest(const PFCommand_UserDataGetRequestData& request) const override;
};

struct PFCommand_UserDataUpdateRequestData {
    Json DataSet = Json::Object(); ///< Texts by key, ten at most.
    /// The saved game's version that this device last read or wrote: another device's write since refuses the update
    /// (`BackendErrorCode::DataChanged`), unless this device has written since itself.
    std::optional<std::int64_t> DataVersion;
    std::string Writer; ///< This device's name as a writer of the saved game.

    void Fields(auto& json) { json("Data", DataSet)(FIELDS(DataVersion, Writer)); }
};

struct UpdateUserDataResult {
    std::optional<std::int64_t> DataVersion; ///< The saved game's, this update's.

    void Fields(auto& json) { json(FIELDS(DataVersion)); }
};

struct PFCommand_UserDataUpdate final : PFCommandApi<PFCommand_UserDataUpdateRequestData, UpdateUserDataResult> {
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
