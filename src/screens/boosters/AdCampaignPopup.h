#pragma once

#include "framework/ui/ZPopup.h"

namespace vantrel {

class OfferExtensionUIContainer;
class Slider;
class Text;
class ZButton;
enum class AdVisibilityState;

struct AdCampaignPopupData {};

/// Each video doubles the sector's cash for ten minutes more, and all of a day's videos earn a prize.
class AdCampaignPopup final : public ZPopup<AdCampaignPopupData> {
public:
    void Bind(Binder& scene) override;

    /// The seconds that the campaign has still to run.
    static double TimeLeft();

private:
    void OnShow() override;
    void OnHide() override;
    void OnPopupShowAnimationFinished() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void Init();
    void RefreshChilds();
    void RefreshSliders(bool withAnim);
    void SetState(AdVisibilityState state);
    void RefreshAdCountText();
    void AdCounterAnimSet();
    void AdCounterSliderPlay();
    void AdCounterStarPlay();
    void OnBoostersChecked();

    void OnBtnHideClick();
    void OnBtnWatchAdClick();
    void OnBtnClaimClick();
    void OnBtnWatchDisableClick();

    void ShowRewardedAd();
    void OnRewardedAdSuccess();
    void OnRewardedAdClosed();

    Ref<ZButton> _btnHide;
    Ref<ZButton> _btnWatchAd;
    Ref<ZButton> _btnAdsFree;
    Ref<ZButton> _btnClaim; ///< The tutorial's, which needs no video.
    Ref<ZButton> _btnWatchDisable;
    Ref<Text> _txtTitle;
    Ref<Text> _txtTimeLeft;
    Ref<Text> _txtPercentage;
    Ref<Text> _txtAdsFreePercentage;
    Ref<Text> _txtPercentageForAdNotAvailable;
    Ref<Text> _txtRemainingTime;
    Ref<vantrel::Node> _stateEnable;
    Ref<vantrel::Node> _stateAdsFree;
    Ref<vantrel::Node> _stateDisableForNotAvailable;
    Ref<vantrel::Node> _stateDisableForAdCount;
    Ref<vantrel::Node> _adCountContainer;
    Ref<vantrel::Node> _container;
    // The two halves of the time gauge.
    Ref<Slider> _slider_1;
    Ref<Slider> _slider_2;
    Ref<Slider> _adCounterSlider; ///< Its value is the index of the latest video's star.
    std::vector<Ref<Animator>> _starAnimators;
    Ref<OfferExtensionUIContainer> _offerExtensionUIContainer;

    int _maxDuration = 0; ///< The seconds of a full gauge.
};

} // namespace vantrel
