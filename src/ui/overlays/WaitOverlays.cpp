/*
 * Registers both waiting overlays and makes the advertisement one hide itself after a configured
 * number of seconds, counted from its show.
 */
#include "ui/overlays/WaitOverlays.h"

#include "data/Config.h"
#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_COMPONENT(ProcessingPurchaseOverlay);
REGISTER_COMPONENT(InterstitialAdLoadingOverlay);

Routine InterstitialAdLoadingOverlay::HideLater() {
    co_await Seconds(Config::INTERSTITIAL_AD_OVERLAY_SHOW_DURATION);
    Hide();
}

} // namespace vantrel
