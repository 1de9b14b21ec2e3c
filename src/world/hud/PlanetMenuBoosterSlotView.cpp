/*
 * Draws one booster slot, either as an empty background or as an icon with a countdown.
 * SetActiveBooster stores the type that SetTimer then looks up among the active groups, so it has
 * to be called first.
 */
#include "world/hud/PlanetMenuBoosterSlotView.h"

#include "backend/ServiceContainer.h"
#include "economy/boosters/BoosterManager.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/util/ZTimeUtil.h"
#include "services/resources/MainKey.h"
#include "services/resources/ResourceService.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(PlanetMenuBoosterSlotView);

void PlanetMenuBoosterSlotView::Bind(Binder& scene) {
    scene("Icon", _icon)("Empty", _background)("TxtTimer", _timer)("Timer", _timerContainer);
}

void PlanetMenuBoosterSlotView::SetActiveBooster(const BoosterGroupDbo& group) {
    SetFilled(true);
    _icon->SetSprite(Services().Resource->GetSprite(fmt::format("Icon_{}", group.Type), MainKey::Common));
    _boosterType = group.Type;
}

void PlanetMenuBoosterSlotView::SetTimer() {
    // Stays at zero when no active group has the type, and the text then reads "0".
    double seconds = 0;
    for (const auto& group : Managers().Booster->GetActiveBoosterGroupDboList())
        if (group->Type == _boosterType)
            seconds = std::max(seconds, group->TimeLeft);
    // From one hour up the seconds are left out: 5400 shows hours and minutes, 125 shows hours,
    // minutes and seconds, and 0.4 shows a plain "0".
    const ZTimeFormatStyle style = seconds >= 3600 ? ZTimeFormatStyle::HH_MM : ZTimeFormatStyle::HH_MM_SS;
    _timer->SetText(seconds < 1 ? "0" : ZTimeUtil::Format(seconds, style));
}

void PlanetMenuBoosterSlotView::SetFilled(bool filled) {
    _icon->Node().SetActive(filled);
    _background->SetActive(!filled);
    _timerContainer->SetActive(filled);
}

} // namespace vantrel
