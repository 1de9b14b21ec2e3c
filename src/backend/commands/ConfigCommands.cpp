/*
 * Applies the backend's game, sector and product settings to the stored data. Sector and product
 * configs go through InitialDataManager, while the game config and the product levels are written
 * straight into the repositories' objects. The handlers that read their reply leave the stored
 * data alone when it is null.
 */
#include "backend/commands/ConfigCommands.h"

#include "backend/commands/CommandData.h"
#include "data/Lookup.h"
#include "data/RepositoryManager.h"
#include "data/config/InitialDataManager.h"
#include "data/line/ProductRepository.h"
#include "data/line/SectorRepository.h"

namespace vantrel {

PFCommand_GameConfigGet::PFCommand_GameConfigGet() : PFCommandRequest(PFCommandFunctionNames::GameConfig_Get) {}

void PFCommand_GameConfigGet::OnUpdateData(const Reply& data) {
    if (!data) {
        LogDataIsNull("GameConfigGet");
        return;
    }
    // The contents are copied, not the pointers, so the stored objects stay in place and whoever
    // holds them sees the new values.
    const Shared<GameConfigDbo> stored = Repositories().GameConfig->GetGameConfigDbo();
    *stored->ProductResearch = *data->ProductResearch;
    *stored->Sector = *data->Sector;
}

PFCommand_SectorConfigGet::PFCommand_SectorConfigGet() : PFCommandRequest(PFCommandFunctionNames::SectorConfig_Get) {}

void PFCommand_SectorConfigGet::OnUpdateData(const Reply& data) {
    if (data)
        InitialDataManager::Instance().Update_SectorConfig(data->SectorConfigList);
}

PFCommand_SectorListGet::PFCommand_SectorListGet() : PFCommandRequest(PFCommandFunctionNames::SectorList_Get) {}

void PFCommand_SectorListGet::OnUpdateData(const Reply& /*data*/) {
    Repositories().Sector->Save();
}

PFCommand_ProductConfigGet::PFCommand_ProductConfigGet()
    : PFCommandRequest(PFCommandFunctionNames::ProductConfig_Get) {}

void PFCommand_ProductConfigGet::OnUpdateData(const Reply& data) {
    if (data)
        InitialDataManager::Instance().Update_ProductConfig(data->ProductConfigList);
}

PFCommand_ProductListGet::PFCommand_ProductListGet() : PFCommandRequest(PFCommandFunctionNames::ProductList_Get) {}

void PFCommand_ProductListGet::OnUpdateData(const Reply& data) {
    if (!data)
        return;
    for (const auto& [sectorId, levels] : data->SectorProductList) {
        // A sector that came without a product list, or that the device does not know, is passed
        // over, and its products keep their levels.
        if (!levels || !Repositories().Sector->GetSectorDbo(sectorId))
            continue;
        for (const Shared<ProductDbo>& product : Repositories().Sector->GetProductDboList(sectorId)) {
            const auto listed = FindById(*levels, product->Id);
            // The backend's word is final in both directions: a product stored at level 5 that is
            // not listed falls back to 1.
            const int level = listed ? listed->Level : 1;
            // Its research was confirmed unheard. Should the research list not arrive, it must not count again.
            if (level > product->Level) {
                // Stored at 3 and listed at 4, a product loses its research times; listed at 3, it
                // keeps them. The comparison needs the old level, so Level is set afterwards.
                product->ResearchStartTime = product->ResearchEndTime = {};
                product->ResearchTimeLeft = 0;
            }
            product->Level = level;
        }
    }
    Repositories().Product->Save();
}

} // namespace vantrel
