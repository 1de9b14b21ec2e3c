#pragma once

#include "backend/service/PlayFabModule.h"
#include "engine/core/Event.h"

#include <string>

namespace vantrel {

/// The data side of a restart into another device's progress. When the download fails, the game restarts all the same,
/// with the data that it had.
class PlayFabRestoreDataModule final : public PlayFabModule {
public:
    Event<> OnRestoreDataModuleRequestEndLayers;
    /// The downloaded documents are on the device. Raised in the same frame, so that what a listener stores is
    /// committed with them.
    Event<> OnRestoreDataReadSuccessEvent;
    /// The listener must log in as before. The restart waits for the end of that attempt.
    Event<> OnRestoreDataReadFailedEvent;

    void RestoreDataTransitionStart();
    /// Once the loading panel covers the screen.
    void RestoreDataTransitionReadDataStart();

private:
    void RemoveEvents();
    void OnReadSuccess();
    void OnReadFailed();
    void OnLoginReady();
    void RestartGame();

    std::string _currentSectorId;
};

} // namespace vantrel
