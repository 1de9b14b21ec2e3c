/*
 * Gives the gem prices for skipping waits in product research and in sectors, which share one
 * pricing formula under two names.
 */
#pragma once

#include "data/CommonRepository.h"
#include "data/RequiredFields.h"

namespace vantrel {

/// What it costs in gems to skip a wait.
struct SkipPriceGameConfig {
    int PriceUpdatePerXSeconds = 0; ///< The length of one pricing step.
    int HCValueOfMinute = 0;

    // Whole minutes only: 300 seconds give 5, so at 2 gems a minute a step costs 10; 90 seconds
    // give 1, and less than 60 give 0 and a price of 0.
    int PriceUpdatePerXMinutes() const { return PriceUpdatePerXSeconds / 60; }
    /// The price of one step.
    int BaseHCValue() const { return HCValueOfMinute * PriceUpdatePerXMinutes(); }

    void Fields(auto& json) { json(FIELDS(PriceUpdatePerXSeconds, HCValueOfMinute)); }
};

using ProductResearchGameConfig = SkipPriceGameConfig;
using SectorGameConfig = SkipPriceGameConfig;

struct GameConfigDbo {
    Shared<ProductResearchGameConfig> ProductResearch;
    Shared<SectorGameConfig> Sector;

    void Fields(auto& json) { Required(json, FIELDS(ProductResearch, Sector)); }
};

struct GameConfigCollection : EntityCollection {
    Shared<vantrel::GameConfigDbo> GameConfigDbo;

    void Fields(auto& json) { Required(json, FIELDS(GameConfigDbo)); }
};

extern template class ZRepository<GameConfigCollection>;

class GameConfigRepository final : public CommonRepository<GameConfigCollection> {
public:
    Shared<GameConfigDbo> GetGameConfigDbo() const { return DboCollection().GameConfigDbo; }
};

} // namespace vantrel
