/*
 * Draws a booster definition as an icon, a multiplier and a duration, and keeps nothing of the
 * definition, so a changed one has to be drawn again.
 */
#include "screens/boosters/slots/BoosterEmblem.h"

#include "backend/ServiceContainer.h"
#include "data/booster/BoosterDbo.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "framework/util/ZTimeUtil.h"
#include "screens/boosters/BoosterScreens.h"
#include "services/resources/ResourceService.h"

namespace vantrel {

REGISTER_COMPONENT(BoosterEmblem);

void BoosterEmblem::Bind(Binder& scene) {
    scene("Icon", _icon)("TxtMultiplier", _txtMultiplier)("TxtDuration", _txtDuration);
}

void BoosterEmblem::Draw(const BoosterConfigDbo& definition) {
    const float seconds = definition.DurationSeconds();
    // Hours and minutes suit anything from 60 seconds up. A booster of 45 seconds has no full
    // minute to show there, so it gets the format with seconds.
    _txtDuration->SetText(
        ZTimeUtil::Format(seconds, seconds >= 60 ? ZTimeFormatStyle::HH_MM : ZTimeFormatStyle::HH_MM_SS));
    _txtMultiplier->SetText(BoosterScreens::MultiplierText(definition.MultiplierValue));
    _icon->SetSprite(
        Services().Resource->GetSprite(ResourceUtil::GetBoosterSpriteInfo(definition.Type), MainKey::Common));
}

} // namespace vantrel
