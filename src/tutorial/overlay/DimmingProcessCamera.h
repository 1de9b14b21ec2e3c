#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

/// Photographs nodes apart from all that lies around them.
namespace vantrel::DimmingProcessCamera {

/// A sprite of the whole screen that shows the targets where they are now, and is transparent elsewhere.
Sprite TakeScreenShot(const std::vector<Ref<Node>>& targets);

} // namespace vantrel::DimmingProcessCamera
