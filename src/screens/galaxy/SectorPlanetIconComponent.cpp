/*
 * Shows a planet sprite with an optional atmosphere sprite, both tinted with the colour given in
 * the data.
 */
#include "screens/galaxy/SectorPlanetIconComponent.h"

#include "backend/ServiceContainer.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "services/resources/ResourceService.h"

namespace vantrel {

REGISTER_COMPONENT(SectorPlanetIconComponent);

void SectorPlanetIconComponent::Bind(Binder& scene) {
    scene("ImgPlanet", _imgPlanet)("ImgAtmosphere", _imgAtmosphere);
    scene.Value("atmosphere-suffix", _atmosphereSuffix).Value("atmosphere", _atmosphereVisible);
}

void SectorPlanetIconComponent::OnShow() {
    // Comes before the SetActive call, because a missing atmosphere sprite clears the flag that is
    // read there.
    SetImage();
    _imgAtmosphere->Node().SetActive(_atmosphereVisible);
    _imgPlanet->Color = _imgAtmosphere->Color = Data().Color;
}

// With the default suffix, the id Planet1 looks for the atmosphere under Planet1_Atmosphere. If
// the planet's own sprite is not found, its image stays as it was.
void SectorPlanetIconComponent::SetImage() {
    const auto find = [](const std::string& id) {
        return Services().Resource->GetSprite(ResourceUtil::GetPlanetSpriteInfo(id), MainKey::Common);
    };
    if (const Sprite planet = find(Data().PlanetId))
        _imgPlanet->SetSprite(planet);
    if (const Sprite atmosphere = find(Data().PlanetId + _atmosphereSuffix))
        _imgAtmosphere->SetSprite(atmosphere);
    else
        _atmosphereVisible = false;
}

} // namespace vantrel
