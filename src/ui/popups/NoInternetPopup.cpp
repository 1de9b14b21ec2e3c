#include "ui/popups/NoInternetPopup.h"

#include "backend/ServiceContainer.h"
#include "backend/protocol/LatestRefusal.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "framework/timer/TimerContainer.h"
#include "framework/widgets/ZButton.h"
#include "services/haptics/HapticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(NoInternetPopup);

namespace {
constexpr double SHOW_SECONDS = 3;
}

void NoInternetPopup::Bind(Binder& scene) {
    scene("ImgCause", _imgCause)("BtnOk", _btnOk);
}

void NoInternetPopup::OnShow() {
    // Its texts choose their words by themselves; a full disk or a busy backend is no fault of the network, so neither
    // is its picture.
    const LatestRefusal& latest = LatestRefusal::Instance();
    const bool isNetwork = !latest.IsForWantOfRoom() && !latest.SecondsUntilLoginAgain();
    _imgCause->SetSprite(isNetwork ? "Icon_NoInternet" : "Icon_Warning");
    Services().Haptic->PlayWarningHaptic();
    _btnOk->AddOnClickListener(this, &NoInternetPopup::OnOk);
    _timer = TimerContainer::Instance().CreateTimer("NoInternetPopupTimer");
    _timer->OnStop.Add(this, &NoInternetPopup::Hide);
    _timer->StartTimer(0.5f, SHOW_SECONDS, false);
}

void NoInternetPopup::OnHide() {
    _btnOk->RemoveOnClickListener();
    _timer->OnStop.RemoveAll(this);
    _timer->StopTimer(false);
}

void NoInternetPopup::OnOk() {
    Managers().Audio->PlayCloseButtonAudio();
    Hide();
}

} // namespace vantrel
