#pragma once

#include "data/minigame/ClawMachineMiniGameData.h"
#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class Text;
class ZButton;

struct SkipTimerData {
    Shared<ClawMachineMiniGamePrizeData> PrizaData;

    /// Rounded up, so that it reads "0s" only when the heap is due.
    std::string TimeLeftText() const;
};

/// The chip that counts down to the next heap.
class SkipTimerUI final : public ZBehaviour<SkipTimerData> {
public:
    Event<> OnMiniGameViewBtnSkipTimerPopupClickEvent;

    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;

    Ref<ZButton> _btnSkipTimerPopup;
    Ref<Text> _txtTimeLeft;
};

} // namespace vantrel
