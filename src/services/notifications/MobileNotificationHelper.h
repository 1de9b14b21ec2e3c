#pragma once

#include "engine/core/Application.h"

namespace vantrel {

/// Switches for trying the notifications out: a kind whose switch is on fires that many seconds after it is sent.
struct MobileNotificationHelper {
    struct Test {
        bool Enable = false;
        int Duration = 10;
    };

    static MobileNotificationHelper& Instance() { return App().Store<MobileNotificationHelper>(); }

    Test OfflineCashReady;
    Test ProductResearchReady;
    Test OfferShowInstantly;
    Test OfferFinishing;
    Test SectorUnlocked;
    Test MiniGame;
    Test RemoveAdsFinishing;
    Test RemoveAdsAdCounterRenewed;
    Test WorldClickReady;
};

} // namespace vantrel
