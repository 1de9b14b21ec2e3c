#pragma once

#include "framework/lifecycle/ZManager.h"

namespace vantrel {

struct PlayerDbo;

/// Counts the time played after the core tutorial, and reports it with the earning rate every two minutes.
class AnalyticTimeManager final : public ZManagerBehaviour {
private:
    void OnBegin() override;
    void OnRegister() override;
    void OnEnd() override;
    void Update() override;

    void CountStep(PlayerDbo& player);

    bool _isStarted = false;
    bool _isRunning = false; ///< Between a begin and an end, outside of which there may be no documents.
};

} // namespace vantrel
