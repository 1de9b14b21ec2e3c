#pragma once

#include "engine/core/Application.h"
#include "engine/render/Text.h"
#include "platform/ads/AdNetwork.h"
#include "world/WorkerTest.h"

namespace vantrel {

/// For the popups that the planet opens.
class PlanetPopupTest : public WorkerTest {
protected:
    /// Taps, and waits for the button's call and for whatever popup that brings in.
    void Press(std::string_view name) {
        Tap(name);
        RunFor(0.5);
    }

    void WatchVideo() {
        RunFor(5.5);
        Press("BtnCloseAd");
    }

    static void SetAds(AdCondition condition) { App().Provided<AdNetwork>().Condition = condition; }
    static bool IsShown(std::string_view name) { return Root().Find(name, true) != nullptr; }
    static std::string TextOf(std::string_view name) { return Find(name).GetComponent<Text>()->PlainText(); }
    static int Gems() { return Managers().Currency->HardCurrencyValue(); }
};

} // namespace vantrel
