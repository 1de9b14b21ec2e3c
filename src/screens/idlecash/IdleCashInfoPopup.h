#pragma once

#include "framework/ui/ZPopup.h"

namespace vantrel {

class Text;
class ZButton;
struct SectorDbo;

struct IdleCashInfoPopupData {
    Shared<vantrel::SectorDbo> SectorDbo; ///< With its IdleInfo filled.
};

/// Lists what each kind of booster added to the offline earnings.
class IdleCashInfoPopup final : public ZPopup<IdleCashInfoPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    struct Row {
        Ref<Text> Multiplier;
        Ref<Text> Earnings;

        void Set(double multiplier, double earnings) const;
    };

    void OnShow() override;
    void OnHide() override { RemoveEvents(); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void Init();
    void OnBtnHideClick();

    Row _cashBoost;
    Row _offlineCashBoost;
    Row _adCampaign;
    Row _total;
    Ref<ZButton> _btnHide;
};

} // namespace vantrel
