#pragma once

#include "engine/scene/SceneSingleton.h"
#include "shell/startup/InitializerChain.h"

namespace vantrel {

/// Starts the game over from whatever the device's documents now hold, without leaving the main scene.
class RestartGameInitializerManager final : public InitializerChain,
                                            public SceneSingleton<RestartGameInitializerManager> {
public:
    RestartGameInitializerManager() : InitializerChain("RestartGameInitializerManager") {}

    /// The sector is only logged.
    void RestartGame(const std::string& sectorId);

private:
    void Awake() override;
};

} // namespace vantrel
