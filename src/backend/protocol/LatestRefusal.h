#pragma once

#include "engine/core/Application.h"

#include <optional>

namespace vantrel {

/// Why the latest call that the backend answered, or that went unanswered, failed, for the messages that tell the
/// player of a refusal (`RefusalText`): a full disk is no fault of the network. A success clears it.
class LatestRefusal {
public:
    static LatestRefusal& Instance() { return App().Store<LatestRefusal>(); }

    /// Whether that call failed for want of room on the backend's disk. A device without a network blames the network.
    bool IsForWantOfRoom() const;
    void Record(bool isForWantOfRoom) {
        _isForWantOfRoom = isForWantOfRoom;
        _loginAgainAt.reset();
    }
    /// Whole seconds until the game tries by itself to log in again, when the latest failure was of a login that the
    /// backend was too busy for: 0 once that try is under way. Nothing otherwise, and on a device without a network.
    std::optional<int> SecondsUntilLoginAgain() const;
    /// The backend was too busy to log the device in, and the game logs in again at `frameTime` (`App().Time()`).
    void RecordBusyLogin(double frameTime) {
        _isForWantOfRoom = false;
        _loginAgainAt = frameTime;
    }
    /// The login that waited is over, logged in or failed for another cause, and nothing more is tried by itself.
    void EndBusyLogin() { _loginAgainAt.reset(); }

private:
    bool _isForWantOfRoom = false;
    std::optional<double> _loginAgainAt;
};

} // namespace vantrel
