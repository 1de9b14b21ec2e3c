#pragma once

#include "framework/ui/ZPopup.h"
#include "minigame/ui/SkipTimerUI.h"

namespace vantrel {

class MiniGameAdArea;

using SkipTimerPopupData = SkipTimerData;

/// Counts down to the next heap, and offers to skip the wait for an ad.
class SkipTimerPopup final : public ZPopup<SkipTimerPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    bool HasTimeLeft() const { return Data().PrizaData->DropTimerLeft > 0; }

    Ref<ZButton> _btnHide;
    Ref<ZButton> _btnWatchAd;
    Ref<ZButton> _btnClaim;
    Ref<Text> _txtTimeLeft;
    Ref<MiniGameAdArea> _adArea;
};

} // namespace vantrel
