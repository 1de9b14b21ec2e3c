/*
 * Finds a registered mini-game by its id; should two share one, the one registered first is
 * returned.
 */
#include "minigame/framework/ZMiniGameManager.h"

#include "minigame/framework/ZMiniGame.h"

namespace vantrel {

Shared<ZMiniGame> ZMiniGameManager::GetMiniGame(std::string_view id) const {
    return FirstWhere(_miniGameList, [id](const ZMiniGame& miniGame) { return miniGame.GetId() == id; });
}

} // namespace vantrel
