#pragma once

#include "economy/idle/IdleCashManager.h"
#include "framework/ui/ZPopup.h"
#include "screens/GemClaim.h"

namespace vantrel {

class SectorCashIconComponent;
class Slider;
class Text;
class ZButton;

struct IdleCashPopupData {
    Shared<vantrel::SectorDbo> SectorDbo;
    std::function<void(IdleCashCollectType)> OnShowIdleCashResultPopup;
    Action OnPopupHide{};
    Action OnShowOfflineCashManagerOfferPopup;
};

/// Greets a returning player with what the sector has earned. Closing it collects that; a video doubles it and gems
/// triple it, and those two are paid by IdleCashResultPopup.
class IdleCashPopup final : public ZPopup<IdleCashPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnRefresh() override { Init(); }
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void Init();
    void InitOfflineTime();
    void InitButtonStates();
    void RefreshRemainingTimeText();
    void SetLoading(bool isLoading);

    void OnHideButtonClicked();
    void OnHireButtonClicked();
    void CollectReward();
    /// Starts the wait for a video or for the backend. False when the other one is awaited already.
    bool BeginBonusCollect();

    void OnCollectWithAdButtonClicked();
    void OnRewardedAdSuccess();
    void OnRewardedAdClosed();

    void OnCollectWithHCButtonClicked();
    void OnClaimAnswer(GemClaim::Answer answer, const Shared<IdleCashPopupData>& claimed, double idleCash);
    void ShowPurchaseGetMorePopup();

    Ref<ZButton> _btnHide;
    Ref<ZButton> _btnCollectWithAd;
    Ref<ZButton> _btnCollectWithHC;
    Ref<ZButton> _btnHire;
    Ref<Text> _txtIdleCash;
    Ref<Text> _txtCollectWithHCPrice;
    Ref<Text> _txtOfflineTimeInfo;
    Ref<Text> _txtAdRemainingTime;
    Ref<Slider> _sliderAvailable;
    Ref<Slider> _sliderHired;
    Ref<Image> _imageAvailableSliderValue;
    Ref<Image> _imgCashPile;
    Ref<vantrel::Node> _cntEnabledDefault;
    Ref<vantrel::Node> _cntEnabledAdsFree;
    Ref<vantrel::Node> _cntDisableForAdCount;
    Ref<vantrel::Node> _cntDisableForNotAvailable;
    Ref<vantrel::Node> _cntOfflineCashManagerAvailable;
    Ref<vantrel::Node> _cntOfflineCashManagerHired;
    Ref<SectorCashIconComponent> _iconSectorCashComponent;
    Ref<vantrel::Node> _loadingIcon;

    GemClaim _gemClaim;
    bool _isLoading = false;
    bool _giveRewardOnHide = false; ///< No way of collecting has been chosen.
};

} // namespace vantrel
