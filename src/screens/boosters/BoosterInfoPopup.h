#pragma once

#include "data/booster/BoosterData.h"
#include "framework/ui/ZPopup.h"

namespace vantrel {

class BoosterInfoItem;
class Text;
class ZButton;

struct BoosterInfoPopupData {
    vantrel::BoosterType BoosterType{};
};

/// Lists the running boosters of one type, with their sum and the time for which that holds.
class BoosterInfoPopup final : public ZPopup<BoosterInfoPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void Init();
    void Terminate();
    void RefreshInfoItems();
    void OnBoosterFinished();
    void OnBtnHideClick();

    Ref<Text> _txtTotalMultiplier;
    Ref<Text> _txtTotalDuration;
    Ref<ZButton> _btnHide;
    Ref<vantrel::Node> _activeBoostContainer;
    std::vector<Ref<BoosterInfoItem>> _boosterInfoItemList;
};

} // namespace vantrel
