/*
 * Sends tag changes to the backend and mirrors the replies in the tag list of PlayFabDataStore.
 * The list changes while a reply is deserialised; OnUpdateData only logs a reply that has no data.
 */
#include "backend/commands/TagCommands.h"

#include "backend/PlayFabDataStore.h"

namespace vantrel {

PFCommand_PlayerTagsGet::PFCommand_PlayerTagsGet() : PFCommandApi({"GetPlayerTags"}) {}

PFCommand_PlayerTagAdd::PFCommand_PlayerTagAdd() : PFCommandRequest(PFCommandFunctionNames::PlayerTag_Add) {}

void PFCommand_PlayerTagAdd::OnDeSerializeResponse() {
    auto& tags = PlayFabDataStore::Instance().Tags;
    // A tag already listed is skipped, so adding it twice leaves one entry. While there is no
    // list, nothing is added and none is begun.
    if (ResponseData() && tags && std::ranges::count(*tags, ResponseData()->Tag) == 0)
        tags->push_back(ResponseData()->Tag);
}

void PFCommand_PlayerTagAdd::OnUpdateData(const Reply& data) {
    if (!data)
        Console::Log("GameDataLoading Process: OnRequestSuccess_PlayerTagSet: DATA IS NULL");
}

PFCommand_PlayerTagRemove::PFCommand_PlayerTagRemove() : PFCommandRequest(PFCommandFunctionNames::PlayerTag_Remove) {}

void PFCommand_PlayerTagRemove::OnDeSerializeResponse() {
    auto& tags = PlayFabDataStore::Instance().Tags;
    // Drops every equal entry, and does nothing when the tag is not listed.
    if (ResponseData() && tags)
        std::erase(*tags, ResponseData()->Tag);
}

void PFCommand_PlayerTagRemove::OnUpdateData(const Reply& data) {
    if (!data)
        Console::Log("GameDataLoading Process: OnRequestSuccess_PlayerTagRemove: DATA IS NULL");
}

} // namespace vantrel
