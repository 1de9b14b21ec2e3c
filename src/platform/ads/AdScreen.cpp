/*
 * Runs the ad's countdown and reports clicks, the end and the close to whoever opened it. `Bind`
 * must have filled the references before `Play` uses them. `_hasEnded` links the countdown to the
 * close button: it decides what `OnClosed` carries.
 */
#include "platform/ads/AdScreen.h"

#include "engine/core/Application.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"

#include <cmath>

namespace vantrel {

REGISTER_COMPONENT(AdScreen);

void AdScreen::Bind(Binder& scene) {
    scene("BtnAdClip", _btnClip)("BtnCloseAd", _btnClose)("TxtAdCountdown", _txtCountdown)("AdProgress", _imgProgress);
    scene("AdCloseHint", _closeHint);
}

void AdScreen::Play(bool isRewarded) {
    _btnClip->OnClick.Add(this, [this] { OnClicked(); });
    _btnClose->OnClick.Add(this, &AdScreen::Close);
    StartRoutine(CountDown(isRewarded));
}

// Rounding up keeps the text from showing 0 while time is left: with 4.2 of 5 seconds to go it
// says 5, and the bar is filled to 0.16.
Routine AdScreen::CountDown(bool isRewarded) {
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): a countdown in seconds, not a count
    for (double left = SECONDS; left > 0; left -= App().DeltaTime()) {
        _txtCountdown->SetText(fmt::format("{} in {}", isRewarded ? "Reward" : "Ad ends", std::ceil(left)));
        _imgProgress->FillAmount = static_cast<float>(1 - left / SECONDS);
        co_await NextFrame();
    }
    _txtCountdown->SetText(isRewarded ? "Reward earned!" : "Thanks for watching!");
    _imgProgress->FillAmount = 1;
    _closeHint->SetActive(true);
    // From here on a close counts as watched. Set before the event, so that its handlers run with
    // the final state.
    _hasEnded = true;
    OnEnded();
}

void AdScreen::Close() {
    Node().SetActive(false);
    Node().Destroy();
    OnClosed(_hasEnded);
}

} // namespace vantrel
