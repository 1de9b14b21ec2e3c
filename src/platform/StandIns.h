#pragma once

#include <memory>

namespace vantrel {

class BackendClient;

/// Hands a new application everything outside the game that it needs, before its first scene is loaded.
/// Hosts and tests differ only in the backend that they connect to.
void ProvideStandIns(std::shared_ptr<BackendClient> backend);

} // namespace vantrel
