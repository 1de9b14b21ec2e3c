/*
 * Declares the commands that read, add and remove a player's tags. Reading goes through
 * PFCommandApi and gives a plain list of strings, while both changes go through PFCommandRequest
 * and share one request and one reply type. A change is sent as a PlayFabPlayerTag but comes back
 * as a string, and that string is what updates the stored list.
 */
#pragma once

#include "backend/PlayFabPlayerTag.h"
#include "backend/protocol/PFCommandApi.h"
#include "backend/protocol/PFCommandRequest.h"

namespace vantrel {

struct PFCommand_PlayerTagsGetRequestData {
    std::string PlayFabId;

    void Fields(auto& json) { json(FIELDS(PlayFabId)); }
};

struct GetPlayerTagsResult {
    std::vector<std::string> Tags;

    void Fields(auto& json) { json(FIELDS(Tags)); }
};

struct PFCommand_PlayerTagsGet final : PFCommandApi<PFCommand_PlayerTagsGetRequestData, GetPlayerTagsResult> {
    PFCommand_PlayerTagsGet();
};

struct PlayerTagRequestData {
    PlayFabPlayerTag Tag{};

    void Fields(auto& json) { json(FIELDS(Tag)); }
};

struct PlayerTagResponseData {
    int ApiVersion = 0;
    std::string Tag; ///< In the form in which the backend lists it.

    void Fields(auto& json) { json(FIELDS(ApiVersion, Tag)); }
};

using PFCommand_PlayerTagAddResponseData = PlayerTagResponseData;
using PFCommand_PlayerTagRemoveResponseData = PlayerTagResponseData;

/// Both keep the data store's tags in step, once those have been read.
class PFCommand_PlayerTagAdd final : public PFCommandRequest<PFCommand_PlayerTagAddResponseData, PlayerTagRequestData> {
public:
    PFCommand_PlayerTagAdd();

private:
    // Takes the tag from the reply, not from the request, so the new entry looks like those that a
    // read returns.
    void OnDeSerializeResponse() override;
    void OnUpdateData(const Reply& data) override;
};

class PFCommand_PlayerTagRemove final
    : public PFCommandRequest<PFCommand_PlayerTagRemoveResponseData, PlayerTagRequestData> {
public:
    PFCommand_PlayerTagRemove();

private:
    // Compares whole strings, so a stored tag that differs in a single character stays.
    void OnDeSerializeResponse() override;
    void OnUpdateData(const Reply& data) override;
};

} // namespace vantrel
