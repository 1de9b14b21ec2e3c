#pragma once

#include <string>

namespace vantrel {

/// What the player owns or is owed that only the backend grants: the gems, the running boosters, the ad-free time, the
/// researches and the sectors, one to a line, each with the time when it ends. Empty while the player's data is not
/// loaded. A start after a kill must show every line that the game showed before it, and at least as many gems.
std::string DescribeHoldings();

} // namespace vantrel
