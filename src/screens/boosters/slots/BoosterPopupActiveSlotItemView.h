#pragma once

#include "data/booster/BoosterDbo.h"
#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class Slider;
class Text;
class ZButton;

struct BoosterPopupActiveSlotItemData {
    vantrel::BoosterType BoosterType{};
};

/// The running boosters of one type. Its bar is the longest one's time, and a second bar on it is the stretch that
/// is left once the shortest has ended.
class BoosterPopupActiveSlotItemView final : public ZBehaviour<BoosterPopupActiveSlotItemData> {
public:
    void Bind(Binder& scene) override;

    void RefreshActiveBooster();
    void SetInfo(std::string text);

private:
    void OnShow() override;
    void OnHide() override;

    /// An ad campaign alone does not count.
    bool HasBooster() const;
    void SetEmpty();
    /// The groups come longest first.
    void UpdateSliders(const SharedList<BoosterGroupDbo>& groups);
    void HideNextSlider();
    void OnBtnInfoClick();

    Ref<Text> _txtTimeLeft;
    Ref<Text> _txtMultiplier;
    Ref<Text> _txtSliderMultiplier;
    Ref<Text> _txtInfo;
    Ref<ZButton> _btnInfo;
    Ref<vantrel::Node> _sliderMultiplierContainer;
    Ref<Slider> _sliderCurrent;
    Ref<Slider> _sliderNext;
};

} // namespace vantrel
