#pragma once

#include "data/booster/BoosterDbo.h"

namespace vantrel {

struct ItemInstance;

/// Questions about the running boosters, and conversions into the stored booster records.
namespace BoosterHelper {

/// The multiplier of every sale: the sum over the cash and ad-campaign groups, or 1 with none.
double GetTotal_Multiplier();
/// The sum over the groups of a type. With none it is 1, or 0 when `zeroBased`.
double GetTotal_Multiplier(BoosterType boosterType, bool zeroBased = false);

/// Seconds, as of the groups' last update.
double GetTotal_TimeLeft(BoosterType type);
/// Seconds from now. A booster that is past its end and not yet retired counts against the rest.
double GetTotal_TimeLeft(BoosterCategory category, BoosterType type);
bool HasBooster(BoosterCategory category, BoosterType type);

/// The head-up slot for a new group: its type's, else a free one. With both taken it is 0.
int GetEmptySlotIndex(BoosterType type);

/// The number in a text such as "2.5", whatever the device's number format. Throws for any other text.
double ParseMultiplier(std::string_view text);

Shared<BoosterGroupDbo> CreateActiveBooster(const BoosterGroupData& data);
Shared<ExpiredBoosterDbo> CreateExpiredBooster(const BoosterData& data);
Shared<ExpiredBoosterDbo> CreateExpiredBooster(const ActiveBoosterDbo& booster);
Shared<BoosterInventory> CreateBoosterInventory(const ItemInstance& item, const Shared<BoosterConfigDbo>& definition);

} // namespace BoosterHelper

} // namespace vantrel
