/*
 * Declares the section that the research popup fills with the product under research. The popup
 * assigns PopupConfig before Show, and the two waiting states it keeps, one per way to pay, are
 * independent of each other.
 */
#pragma once

#include "screens/research/ProductResearchPopupSections.h"

namespace vantrel {

class SectorCashIconComponent;
class Slider;

struct ProductResearchPopupCurrentResearchUIData {
    Shared<vantrel::ProductDbo> ProductDbo;
};

/// The research popup's upper section: the countdown, and the advertisement and the gems that shorten it.
class ProductResearchPopupCurrentResearchUI final : public ZBehaviour<ProductResearchPopupCurrentResearchUIData> {
public:
    // Dereferenced when the gem button is tapped, so it must not be null by then.
    Shared<ZPopupConfig> PopupConfig; ///< The popup's own.

    void Bind(Binder& scene) override;
    // The popup calls this when the research manager reports that a gem skip failed.
    void CancelSkipWithHC() { _gemSkip.Reset(); }

private:
    void OnShow() override;
    void OnHide() override;
    void OnRefresh() override { RefreshChilds(); }
    void Init();
    void AddEvents();
    void RemoveEvents();
    void RefreshChilds();
    void RefreshAdButton();

    void OnBtnAdWatchClick();
    void OnBtnPurchaseClick();
    void OnRewardedAdEnd();
    void SetWaitingForAd(bool isWaiting);

    Ref<Text> _txtResearchInfo;
    Ref<Text> _txtIncValue;
    Ref<Text> _txtDuration;
    Ref<Text> _txtBtnPurchaseValue;
    Ref<Text> _txtRemainingTime;
    Ref<Image> _imgIconProduct;
    Ref<SectorCashIconComponent> _imgSectorCash;
    Ref<Slider> _sliderResearch;
    Ref<ZButton> _btnAdWatch;
    Ref<ZButton> _btnPurchase;
    Ref<ZButton> _btnAdsFree;
    Ref<vantrel::Node> _iconLoadingAnimAd;
    // Indexed directly by the state's value, so reordering the scene's nodes would show the wrong
    // look.
    std::vector<Ref<vantrel::Node>> _adStates; ///< In the order of AdVisibilityState.
    GemSkipRequest _gemSkip;
    // Makes further taps do nothing until the advertisement ends or the section hides.
    bool _onWaiting_SkipWithAd_Response = false;
};

} // namespace vantrel
