#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Enum.h"

namespace vantrel {

class ResourceService;

NAMED_ENUM(AssetKind, SpriteAtlas, SceneObject, Material);

struct Asset {
    std::string Name;
    Sprite Picture; ///< Empty for a template, which the engine reads by its name when it is first used.
};

/// The one place where the resource service meets the engine's asset groups. What it cannot do, it throws.
///
/// A material is a sprite whose name starts with "Material_". Templates carry no label: every group has them all.
class AddressableAssetResourceProvider {
public:
    explicit AddressableAssetResourceProvider(ResourceService& resourceService) : _resourceService(resourceService) {}

    /// Whether the claw machine's group carries this sprite of the first sector's.
    static bool IsPrizePicture(std::string_view name);

    void LocateResources(const std::string& label) const;
    /// The groups are installed with the game, so this reports at once that nothing is left to fetch.
    void DownloadResource() const;
    /// Each load needs its Release.
    std::vector<Asset> LoadAssets(AssetKind kind, const std::string& label) const;
    void Release(const std::string& label) const;

private:
    ResourceService& _resourceService;
};

} // namespace vantrel
