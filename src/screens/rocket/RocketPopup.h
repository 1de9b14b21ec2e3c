#pragma once

#include "economy/taps/SpaceshipManager.h"
#include "framework/ui/ZPopup.h"
#include "screens/GemClaim.h"

namespace vantrel {

class OfferExtensionUIContainer;
class SectorCashIconComponent;
class Text;
class ZButton;

struct RocketPopupData {
    double CashAmount = 0;
    /// With the cash that was paid.
    std::function<void(SpaceShipType, double)> OnRewardedAdResultCallback;
    /// The popup has closed without a video, so also after a claim with gems.
    std::function<void(SpaceShipType)> OnDecline;
    double CoinRequireRatio = 0;
};

/// A tapped rocket's offer: cash for a video, or twice as much for gems.
class RocketPopup final : public ZPopup<RocketPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;
    void OnPopupShowAnimationFinished() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void SetAdVisibilityState();
    void RefreshRemainingTimeText();
    bool IsClaiming() const { return _showAd || _gemClaim.IsPending(); }
    void OnBtnHideClick();

    void ShowRewardedAd();
    void OnRewardedAdSuccess(const Shared<RocketPopupData>& offer);
    void OnRewardedAdClosed();

    void OnBtnUseGemClick();
    void OnClaimAnswer(GemClaim::Answer answer, const Shared<RocketPopupData>& offer);
    void Pay(const Shared<RocketPopupData>& offer, double cash);

    Ref<ZButton> _btnHide;
    Ref<ZButton> _btnAd;
    Ref<ZButton> _btnAdsFree;
    Ref<ZButton> _btnUseGem;
    Ref<vantrel::Node> _btnUseGemDisable;
    Ref<vantrel::Node> _btnUseGemLoadingAnimIcon;
    Ref<SectorCashIconComponent> _imgSectorCash;
    Ref<Text> _txtCashAmount;
    Ref<Text> _txtRemainingTime;
    Ref<Text> _txtUseGem;
    Ref<Text> _txtInfo;
    Ref<vantrel::Node> _stateEnable;
    Ref<vantrel::Node> _stateAdsFree;
    Ref<vantrel::Node> _stateDisableForAdCount;
    Ref<vantrel::Node> _stateDisableForNotAvailable;
    Ref<vantrel::Node> _loadingAnim;
    Ref<OfferExtensionUIContainer> _offerExtensionUIContainer;

    GemClaim _gemClaim;
    bool _showAd = false; ///< A video has been started and not given up.
    int _showCount = 0;
    int _exitCount = 0;
};

} // namespace vantrel
