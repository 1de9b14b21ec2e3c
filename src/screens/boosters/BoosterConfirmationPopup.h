/*
 * Declares the popup together with the data its opener must supply: the definition says what is
 * drawn and used, the inventory says how many there are to choose from.
 */
#pragma once

#include "data/booster/BoosterDbo.h"
#include "framework/ui/ZPopup.h"

namespace vantrel {

class BoosterEmblem;
class Text;
class ZButton;

// Both pointers must be set, because OnShow dereferences them at once.
struct BoosterConfirmationPopupData {
    Shared<BoosterConfigDbo> BoosterDefinition;
    Shared<vantrel::BoosterInventory> BoosterInventory;
};

/// Uses several boosters of one kind at once.
class BoosterConfirmationPopup final : public ZPopup<BoosterConfirmationPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void RefreshButtons();
    void RefreshTexts();
    void ChangeUsage(int step);
    void OnBtnDoneClick();
    void OnBtnHideClick();
    void OnBoosterProcessActivated();
    void OnBoosterActivated();

    Ref<BoosterEmblem> _emblem;
    Ref<Text> _txtTotalBoostCount;
    Ref<Text> _txtUseAmount;
    Ref<ZButton> _btnIncrease;
    Ref<ZButton> _btnDecrease;
    Ref<ZButton> _btnDone;
    Ref<ZButton> _btnHide;
    Ref<vantrel::Node> _goBtnLoadingAnim;

    // The chosen number, from 0 to _boostCount; reset at each showing.
    int _usage = 0;
    // The owned number when the popup opened. It isn't lowered as the player chooses; the text
    // subtracts _usage instead.
    int _boostCount = 0;
    bool _isBusy = false; ///< The backend is deciding.
};

} // namespace vantrel
