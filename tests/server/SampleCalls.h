#pragma once

#include "server/config/Config.h"

namespace vantrel::server {

/// Every call with a valid body, in an order in which each succeeds for a player with enough gems.
std::vector<std::pair<std::string, Json>> SampleCalls(const Config& config, const std::string& facebookToken,
                                                      const std::string& appleToken);

} // namespace vantrel::server
