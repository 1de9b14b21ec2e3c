#include "engine/scene/Binder.h"
#include "services/analytics/AnalyticService.h"

namespace vantrel {

/// Only reports the scene. The game itself starts from its Game.
class MainSceneManager final : public Component {
    void Awake() override { Analytics().Firebase->HomeScreenShown(); }
};

REGISTER_COMPONENT(MainSceneManager);

} // namespace vantrel
