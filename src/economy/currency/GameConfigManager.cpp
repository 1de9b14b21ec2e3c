/*
 * Fetches the game config anew at each begin and re-begin and hands out two parts of it by
 * reference, so neither getter may run before Init.
 */
#include "economy/currency/GameConfigManager.h"

#include "data/RepositoryManager.h"
#include "data/title/GameConfigRepository.h"

namespace vantrel {

const SkipPriceGameConfig& GameConfigManager::GetProductResearchGameConfig() const {
    return *_gameConfigDbo->ProductResearch;
}

const SkipPriceGameConfig& GameConfigManager::GetSectorGameConfig() const {
    return *_gameConfigDbo->Sector;
}

void GameConfigManager::Init() {
    _gameConfigDbo = Repositories().GameConfig->GetGameConfigDbo();
}

} // namespace vantrel
