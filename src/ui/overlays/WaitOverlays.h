#pragma once

#include "framework/ui/ZOverlay.h"

namespace vantrel {

struct ProcessingPurchaseOverlayData {};

/// Blocks the game while a purchase runs.
class ProcessingPurchaseOverlay final : public ZOverlay<ProcessingPurchaseOverlayData> {};

struct InterstitialAdLoadingOverlayData {};

/// Announces an interstitial advertisement, and leaves as that begins.
class InterstitialAdLoadingOverlay final : public ZOverlay<InterstitialAdLoadingOverlayData> {
private:
    void OnShow() override { StartRoutine(HideLater()); }
    Routine HideLater();
};

} // namespace vantrel
