#pragma once

#include "backend/PlayFabPlayerTag.h"
#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "framework/lifecycle/ZService.h"
#include "shell/InitializerFailReason.h"

namespace vantrel {

class PlayFabConfigModule;
class PlayFabDataTransferModule;
class PlayFabLoginModule;
class PlayFabModule;
class PlayFabRestoreDataModule;
class PlayFabTagModule;
class ZTimer;
struct PlayFabConfigModuleReadyEventArgs;

struct PlayFabConfigGetFailedEventArgs {
    InitializerFailReason Reason{};
};

/// The game's gateway to the backend. Beginning it logs the device in and starts the periodic cloud save.
class PlayFabService final : public ZServiceBehaviour {
public:
    /// A login and the read of the tags are over, well or badly. Later logins and tag changes raise it again.
    Event<> OnPlayFabManagerReadyEvent;
    Event<> OnPlayFabConfigGetSuccessEvent;
    Event<PlayFabConfigGetFailedEventArgs> OnPlayFabConfigGetFailedEvent;
    Event<> OnPlayFabWriteStorageObjectsSuccessEvent;
    Event<> OnPlayFabWriteStorageObjectsFailedEvent;
    Event<> OnPlayFabReadStorageObjectsSuccessEvent;
    Event<> OnPlayFabReadStorageObjectsFailedEvent;

    Shared<PlayFabLoginModule> LoginModule;
    Shared<PlayFabDataTransferModule> DataTransferModule;
    Shared<PlayFabRestoreDataModule> RestoreDataModule;

    /// Whether a request may be sent now: there is a network, and the player is logged in.
    bool CheckAllowRequest();
    /// The last answer of CheckAllowRequest, which is a minute old at most.
    bool AllowRequest() const { return _allowRequest; }

    void GetPlayerTags();
    void AddPlayerTags(PlayFabPlayerTag tag);
    void RemovePlayerTags(PlayFabPlayerTag tag);
    /// Checks the installed version. It ends in one of the two configuration events.
    void GetPlayFabConfig();

    /// Uploads what was saved since its last upload.
    void SendWriteRequest();
    void SendWriteAllRequest();
    void SendReadRequest();
    void SendReadAllRequest();

private:
    void OnBuild() override;
    void OnBegin() override;
    void OnEnd() override;
    void Update() override;

    void AddEvents();
    void RemoveEvents();
    void Forward(Event<>& from, Event<>& to, std::string_view log);
    void OnConfigModuleReady(const PlayFabConfigModuleReadyEventArgs& args);
    std::array<PlayFabModule*, 5> Modules() const;

    Shared<PlayFabTagModule> _tagModule;
    Shared<PlayFabConfigModule> _configModule;
    Shared<ZTimer> _timer;
    bool _allowRequest = false;
    float _allowRequestTimeCounter = 0;
};

} // namespace vantrel
