#include "shell/GameBoot.h"

#include "backend/PlayFabDataStore.h"
#include "engine/assets/AssetGroups.h"
#include "engine/core/Application.h"
#include "engine/host/CommandLine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "platform/StandIns.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendTransport.h"
#include "shell/scenes/SceneName.h"

#include <fmt/format.h>

namespace vantrel {

void BootGame(const BootOptions& options, TransportMode mode) {
    const std::string& dataFolder = App().Settings().DataFolder;
    const bool isBesideData = options.Backend.empty() && !dataFolder.empty();
    const std::string location = isBesideData ? dataFolder + "/backend" : options.Backend;
    BootGame(BackendClient::Connect(location, mode, PlayFabDataStore::PlayFabId()), options.Scene);
}

void BootGame(std::shared_ptr<BackendClient> backend, const std::string& scene) {
    ProvideStandIns(std::move(backend));
    // The loading screen is drawn with these sprites, long before the resource service asks for them.
    AssetGroups::Instance().Load("Common");

    const std::string name = scene.empty() ? SceneName::INIT : scene;
    // Checked now, so that a wrong name ends the program like a wrong flag and does not leave it waiting with nothing
    // to show; read now, so that a broken template does the same.
    if (!Templates::Instance().Has(name))
        throw UsageError(fmt::format("there is no scene named {}; the scenes are the templates: {}", name,
                                     fmt::join(Templates::Instance().Names(), ", ")));
    Templates::Instance().Get(name);
    App().Scene().Load(name);
}

} // namespace vantrel
