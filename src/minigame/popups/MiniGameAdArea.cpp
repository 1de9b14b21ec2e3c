/*
 * Turns the ad manager's answer for a placement into what the player sees, by showing the one
 * child node that belongs to that state.
 */
#include "minigame/popups/MiniGameAdArea.h"

#include "engine/render/Text.h"
#include "framework/util/ZTimeUtil.h"
#include "monetization/ads/AdManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(MiniGameAdArea);

void MiniGameAdArea::Bind(Binder& scene) {
    scene("BtnWatchAd", _stateEnable)("BtnClaim", _stateAdsFree)("NotAvailable", _stateDisableForNotAvailable);
    scene("NoAdsLeft", _stateDisableForAdCount)("TxtAdRemainingTime", _txtAdRemainingTime);
}

void MiniGameAdArea::ShowStateOf(AdPlacementName placement) {
    // All four nodes are set on each call, so the one from an earlier state goes dark without
    // being tracked. A state other than these four would leave the area blank.
    const AdVisibilityState state = Managers().Ad->GetAdVisibilityState(placement);
    _stateEnable->SetActive(state == AdVisibilityState::Enable);
    _stateAdsFree->SetActive(state == AdVisibilityState::AdsFree);
    _stateDisableForNotAvailable->SetActive(state == AdVisibilityState::DisableForNotAvailable);
    _stateDisableForAdCount->SetActive(state == AdVisibilityState::DisableForAdCount);
    // Written in every state, shown or not. It is a snapshot: the text moves on only when the
    // caller calls again.
    _txtAdRemainingTime->SetText(
        ZTimeUtil::Format(Managers().Ad->RemainingTime().TotalSeconds(), ZTimeFormatStyle::HH_MM_SS));
}

} // namespace vantrel
