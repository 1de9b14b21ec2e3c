/*
 * Declares the popup for the free trial, together with the data that a caller must hand over to
 * open it.
 */
#pragma once

#include "data/ads/RemoveAdsRepository.h"
#include "framework/ui/ZPopup.h"

namespace vantrel {

class OfferInfoBoxView;
class Text;
class ZButton;

struct FreeRemoveAdsRewardPopupData {
    // Held by value, so its full type is needed here and a forward declaration would not do.
    FreeRemoveAdsRewardData RewardData;
};

/// Gives the free trial of ad-free mode.
class FreeRemoveAdsRewardPopup final : public ZPopup<FreeRemoveAdsRewardPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void OnClaim();

    Ref<Text> _txtTitle;
    Ref<Text> _txtInfo;
    Ref<Text> _txtClaim;
    Ref<ZButton> _btnClaim;
    Ref<OfferInfoBoxView> _infoBox;
};

} // namespace vantrel
