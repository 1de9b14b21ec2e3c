/*
 * Turns the engine's asset groups and templates into lists of named assets, one kind at a time.
 * Each LoadAssets takes its own load on the label, so a module with three kinds holds three and
 * needs three releases. The claw machine's sprites also include pictures borrowed from the first
 * sector.
 */
#include "services/resources/AddressableAssetResourceProvider.h"

#include "engine/assets/AssetGroups.h"
#include "engine/scene/Templates.h"
#include "services/resources/ResourceService.h"

namespace vantrel {
namespace {

// Puts each sprite in exactly one of the two kinds, so a label's sprites are split between them
// without overlap.
AssetKind KindOf(const Sprite& sprite) {
    return sprite.Data()->Name.starts_with("Material_") ? AssetKind::Material : AssetKind::SpriteAtlas;
}

// A sprite keeps only its own page alive, so the rest of the sector goes again at once.
std::vector<Asset> BorrowPrizePictures() {
    AssetGroups& groups = AssetGroups::Instance();
    groups.Load(MainKey::Sector_1);
    std::vector<Asset> pictures;
    for (const Sprite& sprite : groups.Sprites(MainKey::Sector_1))
        if (AddressableAssetResourceProvider::IsPrizePicture(sprite.Name()))
            pictures.push_back({sprite.Name(), sprite});
    groups.Release(MainKey::Sector_1);
    return pictures;
}

} // namespace

// "Image_Product_7_1" qualifies; "Image_Product_7_2" and "Image_Product_7_11" do not.
bool AddressableAssetResourceProvider::IsPrizePicture(std::string_view name) {
    return name.starts_with("Image_Product_") && name.ends_with("_1");
}

void AddressableAssetResourceProvider::LocateResources(const std::string& label) const {
    if (!AssetGroups::Instance().Exists(label))
        throw Error(fmt::format("The asset group {} is missing", label));
}

void AddressableAssetResourceProvider::DownloadResource() const {
    _resourceService.DispatchDownloadProgress(1);
}

std::vector<Asset> AddressableAssetResourceProvider::LoadAssets(AssetKind kind, const std::string& label) const {
    std::vector<Asset> assets;
    // The borrowed pictures head the list, so they win over a sprite of the same name in the claw
    // machine's own group.
    if (kind == AssetKind::SpriteAtlas && label == MainKey::ClawMachine)
        assets = BorrowPrizePictures();

    // Taken for templates too, although their names come from elsewhere, so that the Release of
    // every kind has a load to match.
    AssetGroups::Instance().Load(label);
    if (kind == AssetKind::SceneObject) {
        for (std::string& name : Templates::Instance().Names())
            assets.push_back({std::move(name)});
        return assets;
    }
    for (const Sprite& sprite : AssetGroups::Instance().Sprites(label))
        if (KindOf(sprite) == kind)
            assets.push_back({sprite.Name(), sprite});
    return assets;
}

void AddressableAssetResourceProvider::Release(const std::string& label) const {
    AssetGroups::Instance().Release(label);
}

} // namespace vantrel
