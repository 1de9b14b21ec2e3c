#pragma once

#include "data/minigame/ClawMachineMiniGameData.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZView.h"

namespace vantrel {

class ChestOpenUI;
class ClawController;
class ControlPanelUI;
class MiniChestUI;
class PrizeFactory;
class SkipTimerUI;
class ZButton;
struct ChestOpenUIData;

struct ClawMachineMiniGameModel : ZModel<ClawMachineMiniGameData> {};

/// The cabinet and all that is in it. The heap lives only here, so it is also this that saves and refills.
class ClawMachineMiniGameView final : public ZView<ClawMachineMiniGameModel> {
public:
    Event<> OnMiniGameViewBtnHideClickEvent;

    Ref<vantrel::ClawController> ClawController;
    Ref<vantrel::PrizeFactory> PrizeFactory;
    Ref<vantrel::ControlPanelUI> ControlPanelUI;
    Ref<vantrel::MiniChestUI> MiniChestUI;
    Ref<vantrel::SkipTimerUI> SkipTimerUI;
    Ref<vantrel::ChestOpenUI> ChestOpenUI;

    void Bind(Binder& scene) override;

    /// Writes the heap and the time into the record, and saves it.
    void Save();
    /// Ends the wait for a new heap, and drops it.
    void DropPrize();
    /// The scoreboard makes way for it.
    void ShowChestOpenUI(ChestOpenUIData data);
    void HideChestOpenUI();
    /// Shows the refill popup to a player who has no claws and no chest to open.
    void OfferRefill() const;

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnRefresh() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    bool AllowShowRefillPopup() const;
    void Refill();

    Ref<ZButton> _btnHide;
};

} // namespace vantrel
