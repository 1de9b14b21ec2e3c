/*
 * Declares a popup that keeps no state of its own beyond its scene references: the time is read
 * again at each refresh, and waiting lives in the nodes.
 */
#pragma once

#include "framework/ui/ZPopup.h"

namespace vantrel {

class Text;
class ZButton;

struct AdCampaignResultPopupData {};

/// Confirms that the ad campaign runs, and leads back to its popup.
class AdCampaignResultPopup final : public ZPopup<AdCampaignResultPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    // This handler and the two after it answer BoosterManager's start, activated and finished
    // events.
    void OnBoosterUsing();
    void OnBoostersUsed();
    void OnBoosterFinished();
    void OnDoneButtonClicked();
    void SetWaiting(bool isWaiting);

    Ref<ZButton> _btnOk;
    Ref<Text> _txtTimeLeft;
    Ref<Text> _txtServerResponse;
    Ref<vantrel::Node> _loadingAnim;
};

} // namespace vantrel
