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

/// The game's gateway to the backend. Beginning it logs the device in and starts the periodic cloud save. Once a
/// minute it checks the connection, and logs in again where it finds a network but no login; after a login that the
/// backend was too busy for, it logs in again as soon as the backend asked, and tells the messages of refused calls.
class PlayFabService final : public ZServiceBehaviour {
public:
    /// A login and the read of the tags are over, well or badly. Later logins and tag changes raise it again.
    Event<> OnPlayFabManagerReadyEvent;
    /// After the manager-ready event of a login that the periodic check tried: the game has the backend that it went
    /// without, and may fetch what it could not.
    Event<> OnPlayFabLateLoginEvent;
    /// The periodic check finds the backend within reach after a check that did not.
    Event<> OnPlayFabReachableAgainEvent;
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
    void LogInAgain();
    void OnLoginModuleReady();
    void OnTagModuleReady();
    void Forward(Event<>& from, Event<>& to, std::string_view log);
    void OnConfigModuleReady(const PlayFabConfigModuleReadyEventArgs& args);
    std::array<PlayFabModule*, 5> Modules() const;

    Shared<PlayFabTagModule> _tagModule;
    Shared<PlayFabConfigModule> _configModule;
    Shared<ZTimer> _timer;
    bool _allowRequest = false;
    float _allowRequestTimeCounter = 0;
    bool _wasRefused = false;       ///< A check has found no backend since the last periodic check that found one.
    bool _isLoggingInAgain = false; ///< A login of the periodic check is under way.
    bool _isCatchingUp = false;     ///< It has succeeded, and the tags are being read.
    /// The frame time at which the device logs in again, as a backend too busy for its login asked; 0 for none.
    double _loginAgainAt = 0;
};

} // namespace vantrel
