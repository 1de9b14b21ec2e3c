/*
 * Runs the bar towards the chest's progress, then writes the count and, if the chest is full,
 * raises the completed event. Zero progress skips the run and empties the bar at once.
 */
#include "minigame/ui/MiniChestUI.h"

#include "engine/render/Text.h"
#include "minigame/ui/BarFill.h"

namespace vantrel {

REGISTER_COMPONENT(MiniChestUI);

void MiniChestUI::Bind(Binder& scene) {
    scene("ImgProgress", _imgMiniGameProgress)("ImgBox", _imgMiniGameBox)("TxtProgress", _txtProgress);
}

// 2 of 5 gives 0.4. MaxProgress must not be 0.
float MiniChestUI::GetProgress() const {
    const ClawMachineMiniGameMiniChestData& chest = *Data().MiniChestData;
    return static_cast<float>(chest.CurrentProgress) / static_cast<float>(chest.MaxProgress);
}

void MiniChestUI::OnRefresh() {
    // Two runs to a full bar would open two chests.
    _fill.Kill();
    if (GetProgress() == 0) {
        _imgMiniGameProgress->FillAmount = 0;
        OnFilled();
    } else {
        _fill = FillBar(*_imgMiniGameProgress, GetProgress()).OnComplete(this, &MiniChestUI::OnFilled);
    }
}

void MiniChestUI::OnFilled() {
    // Read anew when the run ends, so the text shows the data of that moment.
    const ClawMachineMiniGameMiniChestData& chest = *Data().MiniChestData;
    _txtProgress->SetText(fmt::format("{} / {}", chest.CurrentProgress, chest.MaxProgress));
    if (GetProgress() >= 1)
        OnMiniChestProgressCompletedEvent();
}

} // namespace vantrel
