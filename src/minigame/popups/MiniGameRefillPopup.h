/*
 * Declares the refill popup and the data it is shown with. The caller supplies the texts and
 * amounts, and the popup keeps only references to its widgets; which request is under way shows in
 * the spinners and locked buttons, not in a field.
 */
#pragma once

#include "framework/ui/ZPopup.h"

namespace vantrel {

class MiniGameAdArea;
class OfferExtensionUIContainer;
class Text;
class ZButton;
struct MiniGameRefillTicketsWithHCNotEnoughEventArgs;

// Values for the labels only. Changing one changes what the player reads, not what a refill costs
// or gives.
struct MiniGameRefillPopupData {
    std::string TitleData;
    int GemAmount = 0; ///< The price.
    // Shown on the watch button and on the free claim alike.
    int ClawAmountWithAd = 0;
    int ClawAmountWithGem = 0;
};

/// Offers new claws and a full heap, for an ad or for gems.
class MiniGameRefillPopup final : public ZPopup<MiniGameRefillPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    // Finishes the offer area, which OnShow has already made visible.
    void OnPopupShowAnimationFinished() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void InitTexts();
    void InitButtons();
    // The two waits are independent: each has its own spinner and its own buttons, and both are
    // cleared on show.
    void SetWaitingForAd(bool isWaiting);
    void SetWaitingForGems(bool isWaiting);
    void OnWatchAd();
    void OnClaim();
    void OnUseGem();
    void OnNotEnoughGems(const MiniGameRefillTicketsWithHCNotEnoughEventArgs& e);

    Ref<Text> _txtPopupTitle;
    Ref<Text> _txtClawAmountBtnUseGem;
    Ref<Text> _txtGemAmountBtnUseGem;
    Ref<ZButton> _btnWatchAd;
    Ref<ZButton> _btnClaim;
    Ref<ZButton> _btnUseGem;
    Ref<ZButton> _btnHide;
    Ref<MiniGameAdArea> _adArea;
    Ref<vantrel::Node> _btnWatchAdLoadingAnimIcon;
    Ref<vantrel::Node> _btnUseGemLoadingAnimIcon;
    Ref<OfferExtensionUIContainer> _offerExtensionUIContainer;
};

} // namespace vantrel
