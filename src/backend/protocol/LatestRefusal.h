#pragma once

#include "engine/core/Application.h"

namespace vantrel {

/// Why the latest call that the backend answered, or that went unanswered, failed, for the messages that tell the
/// player of a refusal (`RefusalText`): a full disk is no fault of the network. A success clears it.
class LatestRefusal {
public:
    static LatestRefusal& Instance() { return App().Store<LatestRefusal>(); }

    /// Whether that call failed for want of room on the backend's disk. A device without a network blames the network.
    bool IsForWantOfRoom() const;
    void Record(bool isForWantOfRoom) { _isForWantOfRoom = isForWantOfRoom; }

private:
    bool _isForWantOfRoom = false;
};

} // namespace vantrel
