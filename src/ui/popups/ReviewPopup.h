#pragma once

#include "framework/ui/ZPopup.h"
#include "platform/review/AppReview.h"

namespace vantrel {

class SectorCashIconComponent;
class Text;
class ZButton;
struct PlayFabTitleDbo;

struct ReviewPopupData {
    Shared<vantrel::PlayFabTitleDbo> PlayFabTitleDbo;
    int RewardDuration = 0; ///< Seconds of the sector's earnings.

    /// The cash that this comes to right now.
    double Reward() const;
};

/// Hands out a gift, and then asks for a rating if the game has a store page. Who declines is led to support.
class ReviewPopup final : public ZPopup<ReviewPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void Init();
    void OnCollectClick();
    void OnRateClick();
    void OnDeclineClick();
    void OnReviewInfo(ReviewErrorCode error, const ReviewInfo& info);
    /// Once the player has agreed and the platform has answered, in either order.
    void LaunchReviewIfReady();

    Ref<vantrel::Node> _goInfoBox;
    Ref<vantrel::Node> _goRateBox;
    Ref<Text> _txtInfoBoxTitle;
    Ref<Text> _txtInfoBoxSubTitle;
    Ref<Text> _txtInfoBoxPrize;
    Ref<Text> _txtRateBoxTitle;
    Ref<ZButton> _btnInfoBoxCollect;
    Ref<ZButton> _btnRateBoxRate;
    Ref<ZButton> _btnRateBoxDecline;
    Ref<SectorCashIconComponent> _imgSectorCash;

    std::optional<ReviewInfo> _playReviewInfo;
    bool _wantsToRate = false;
};

} // namespace vantrel
