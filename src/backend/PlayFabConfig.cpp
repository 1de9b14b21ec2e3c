/*
 * Maps the build's configured backend environment to the title id that player tags carry.
 */
#include "backend/PlayFabConfig.h"

#include "backend/ServiceContainer.h"

namespace vantrel {

std::string_view PlayFabTitleId::GetTitleId(PlayFabTitle title) {
    switch (title) {
    case PlayFabTitle::Production: return Production;
    case PlayFabTitle::Development1: return Development1;
    case PlayFabTitle::Development2: return Development2;
    // Test itself lands here, as does a value outside the enum, such as 0.
    default: return Test;
    }
}

std::string PlayFabConfig::TitleId() {
    return std::string(PlayFabTitleId::GetTitleId(Services().AppBuildConfig.TitleId));
}

} // namespace vantrel
