#pragma once

#include "backend/commands/TagCommands.h"
#include "backend/service/PlayFabModule.h"

namespace vantrel {

/// Reads and changes the switches that the backend keeps on the player. `PlayFabHelper::PlayFabTagCheck` tests one.
class PlayFabTagModule final : public PlayFabModule {
public:
    /// Ends each of the three operations, whatever its outcome.
    Event<> OnPlayFabTagModuleReadyEvent;

    void GetPlayerTags();
    /// Sends nothing while the tags have not been read, or when the player has this one.
    void AddPlayerTags(PlayFabPlayerTag tag);
    void RemovePlayerTags(PlayFabPlayerTag tag);

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnRequestSuccess_PlayerTagsGet(const PFCommand_PlayerTagsGet::SuccessEventArgs& args);
    void OnRequestFail_PlayerTagsGet(const PFCommand_PlayerTagsGet::FailEventArgs& args);
    void OnRequestTimeOut_PlayerTagsGet();
    void Ready() { OnPlayFabTagModuleReadyEvent(); }

    PFCommand_PlayerTagsGet _command_PlayerTagsGet;
};

} // namespace vantrel
