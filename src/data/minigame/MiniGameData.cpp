/*
 * Picks the record type by the "Id" in the JSON and returns it unfilled, leaving the other fields
 * to Fields.
 */
#include "data/minigame/MiniGameData.h"

#include "data/minigame/ClawMachineMiniGameData.h"

namespace vantrel {

Shared<ZMiniGameData> ZMiniGameData::Create(const Json& json) {
    if (json["Id"].AsString() == ClawMachineMiniGameData::ID)
        return Share<ClawMachineMiniGameData>();
    return Share<ZMiniGameData>();
}

} // namespace vantrel
