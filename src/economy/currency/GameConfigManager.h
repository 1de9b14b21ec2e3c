#pragma once

#include "engine/core/Shared.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

struct GameConfigDbo;
struct SkipPriceGameConfig;

/// Hands out the backend's prices for skipping a wait.
class GameConfigManager final : public ZManager {
public:
    const SkipPriceGameConfig& GetProductResearchGameConfig() const;
    const SkipPriceGameConfig& GetSectorGameConfig() const;

private:
    void OnBegin() override { Init(); }
    void OnReBegin() override { Init(); }
    void Init();

    Shared<GameConfigDbo> _gameConfigDbo;
};

} // namespace vantrel
