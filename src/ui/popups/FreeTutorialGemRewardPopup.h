#pragma once

#include "data/reward/RewardDbo.h"
#include "framework/ui/ZPopup.h"

namespace vantrel {

class RefusalText;
class Text;
class ZButton;
struct RewardManagerGiveSuccessEventArgs;

struct FreeTutorialGemRewardPopupData {
    FreeTutorialGemRewardData RewardData;
};

/// The store tutorial's gift. It stays open until the backend has granted the gems.
class FreeTutorialGemRewardPopup final : public ZPopup<FreeTutorialGemRewardPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void OnPopupShowAnimationFinished() override;

    void ReportShown();
    void OnClaim();
    void OnClaimSuccess(const RewardManagerGiveSuccessEventArgs& e);
    void OnClaimFail();
    void SetWaiting(bool isWaiting);

    Ref<Text> _txtTitle;
    Ref<Text> _txtFirstDescription;
    Ref<Text> _txtAmount;
    Ref<ZButton> _btnClaim;
    Ref<vantrel::Node> _loadingAnim;
    Ref<RefusalText> _txtTryAgain;
    bool _isShown = false; ///< The tutorial has been told.
};

} // namespace vantrel
