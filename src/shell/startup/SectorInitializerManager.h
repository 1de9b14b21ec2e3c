#pragma once

#include "engine/scene/SceneSingleton.h"
#include "shell/startup/InitializerChain.h"

namespace vantrel {

/// Loads the player's data anew around another sector.
class SectorInitializerManager final : public InitializerChain, public SceneSingleton<SectorInitializerManager> {
public:
    SectorInitializerManager() : InitializerChain("SectorInitializerManager") {}

    /// The ready event may come before this returns.
    void ChangeSector(const std::string& sectorId);

private:
    void Awake() override;
};

} // namespace vantrel
