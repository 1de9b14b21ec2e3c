/*
 * Helpers shared by the booster popups and slots: they move bars, detach a screen from the booster
 * manager, filter the running groups by type, and lead to the store or to the popup for a lost
 * connection. They keep no state between calls. What they change belongs to the bar passed in or
 * to the managers.
 */
#include "screens/boosters/BoosterScreens.h"

#include "economy/boosters/BoosterManager.h"
#include "engine/ui/Slider.h"
#include "shell/ManagerContainer.h"
#include "shell/states/GameStateController.h"
#include "shell/states/StateContainer.h"
#include "ui/PopupManager.h"

namespace vantrel::BoosterScreens {

Tween MoveBar(Slider& bar, double value, float seconds) {
    // Without this an earlier move would go on writing to the bar against the new value.
    Tweens::KillAll(bar);
    const auto to = static_cast<float>(value);
    if (seconds <= 0) {
        bar.SetValue(to);
        return {};
    }
    // The callback holds the bar by reference, so the bar must outlive the move or have it killed.
    return Tweens::Value(&bar, bar.Value(), to, seconds, [&bar](float now) { bar.SetValue(now); }).Ease(Ease::Linear);
}

void StopListening(const Object* screen) {
    BoosterManager& boosters = *Managers().Booster;
    boosters.OnBoosterActivateStartEvent.RemoveAll(screen);
    boosters.OnBoosterActivatedEvent.RemoveAll(screen);
    boosters.OnBoosterFinishedEvent.RemoveAll(screen);
    boosters.OnBoostersCheckEvent.RemoveAll(screen);
    boosters.OnGiveBoosterFreeRewardSuccessEvent.RemoveAll(screen);
    boosters.OnGiveBoosterFreeRewardFailedEvent.RemoveAll(screen);
}

SharedList<BoosterGroupDbo> ActiveGroups(BoosterType type) {
    SharedList<BoosterGroupDbo> groups = Managers().Booster->GetActiveBoosterGroupDboList();
    std::erase_if(groups, [type](const Shared<BoosterGroupDbo>& group) { return group->Type != type; });
    return groups;
}

std::string MultiplierText(std::string_view multiplier) {
    return fmt::format("<size=75%>x</size>{}", multiplier);
}

void ShowNoInternet() {
    // Hiding comes first, or the new popup would be closed with the rest.
    Managers().Popup->HideAll();
    PopupManager::ShowDefault(PopupName::NoInternetPopup);
}

bool OpenStore() {
    if (!GameStateController::IsStoreReachable()) {
        ShowNoInternet();
        return false;
    }
    if (GameStateController::IsStoreLoading())
        return false;
    // Popups close only after both checks pass, so a tap while the store is loading leaves the
    // screen as it was.
    Managers().Popup->HideAll();
    MainScreen().ChangeSubMenu(GameMenuId::Store, GameSubMenuId::Boost);
    return true;
}

} // namespace vantrel::BoosterScreens
