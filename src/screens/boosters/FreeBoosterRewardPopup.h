#pragma once

#include "data/booster/BoosterDbo.h"
#include "framework/ui/ZPopup.h"

namespace vantrel {

class Text;
class ZButton;

struct FreeBoosterRewardPopupData {
    FreeBoosterRewardData RewardData;
};

/// The booster that every player is given once. The backend's answer closes it, whatever that is.
class FreeBoosterRewardPopup final : public ZPopup<FreeBoosterRewardPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void Init();
    void OnBtnClaimClick();
    void OnGiveBoosterFreeRewardFailed();

    Ref<ZButton> _btnClaim;
    Ref<Text> _txtTitle;
    Ref<Text> _txtDuration;
    Ref<Text> _txtFirstDescription;
    Ref<Text> _txtSecondDescription;
    Ref<Text> _txtThirdDescription;
    Ref<vantrel::Node> _iconLoadingAnim;
};

} // namespace vantrel
