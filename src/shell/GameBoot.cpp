#include "shell/GameBoot.h"

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

namespace vantrel {

constexpr std::string_view FIRST_SCENE = "KitGallery";

void BootGame(const BootOptions& options) {
    const std::string scene(options.Scene.empty() ? FIRST_SCENE : options.Scene);
    // Read now, so that a wrong name ends the program and does not leave it running with nothing to show.
    Templates::Instance().Get(scene);
    App().Scene().Load(scene);
}

} // namespace vantrel
