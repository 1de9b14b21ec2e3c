/*
 * Shows one booster type's total multiplier, longest remaining time and two bars.
 * RefreshActiveBooster is the way in: it reads the running groups anew, sorts them and passes them
 * to UpdateSliders, or falls back to SetEmpty. The time text does not count down by itself, so the
 * owner has to keep calling. The type comes from the data given at Show, which must therefore come
 * first.
 */
#include "screens/boosters/slots/BoosterPopupActiveSlotItemView.h"

#include "economy/boosters/BoosterHelper.h"
#include "engine/render/Text.h"
#include "engine/ui/Slider.h"
#include "framework/util/ZTimeUtil.h"
#include "framework/widgets/ZButton.h"
#include "screens/boosters/BoosterInfoPopup.h"
#include "screens/boosters/BoosterScreens.h"
#include "ui/PopupManager.h"

namespace vantrel {

REGISTER_COMPONENT(BoosterPopupActiveSlotItemView);

namespace {

constexpr float BAR_SECONDS = 0.125f;
constexpr double HOUR = 3600;

std::string TimeLeftText(double seconds) {
    // Less than a second reads as a plain "0". Otherwise 45 seconds uses the format with seconds,
    // and 7200 the one with hours and minutes.
    if (seconds < 1)
        return "0";
    return ZTimeUtil::Format(seconds, seconds >= HOUR ? ZTimeFormatStyle::HH_MM : ZTimeFormatStyle::HH_MM_SS);
}

} // namespace

void BoosterPopupActiveSlotItemView::Bind(Binder& scene) {
    scene("TxtTimeLeft", _txtTimeLeft)("TxtMultiplier", _txtMultiplier)("TxtInfo", _txtInfo)("BtnInfo", _btnInfo);
    scene("SliderCurrent", _sliderCurrent)("SliderNext", _sliderNext);
    // The same scene name is bound twice, once as the node to switch on and off and once as the
    // text to write.
    scene("SliderMultiplier", _sliderMultiplierContainer)("SliderMultiplier", _txtSliderMultiplier);
}

void BoosterPopupActiveSlotItemView::OnShow() {
    _btnInfo->AddOnClickListener(this, &BoosterPopupActiveSlotItemView::OnBtnInfoClick);
}

void BoosterPopupActiveSlotItemView::OnHide() {
    _btnInfo->RemoveOnClickListener();
}

void BoosterPopupActiveSlotItemView::SetInfo(std::string text) {
    _txtInfo->SetText(std::move(text));
}

bool BoosterPopupActiveSlotItemView::HasBooster() const {
    return BoosterHelper::HasBooster(BoosterCategory::Booster, Data().BoosterType);
}

void BoosterPopupActiveSlotItemView::RefreshActiveBooster() {
    _btnInfo->SetDisable(!HasBooster());
    SharedList<BoosterGroupDbo> groups = BoosterScreens::ActiveGroups(Data().BoosterType);
    // Both checks are needed: groups can be running while HasBooster is false, and front() below
    // must not be called on an empty list.
    if (!HasBooster() || groups.empty())
        return SetEmpty();

    // The code below takes front() as the longest and back() as the shortest. Groups with equal
    // time keep the order they came in.
    std::ranges::stable_sort(groups, std::greater(), [](const auto& group) { return group->TimeLeft; });
    const double multiplier = BoosterHelper::GetTotal_Multiplier(Data().BoosterType);
    _txtMultiplier->SetText(BoosterScreens::MultiplierText(fmt::to_string(multiplier)));
    UpdateSliders(groups);
    _txtTimeLeft->SetText(TimeLeftText(groups.front()->TimeLeft));
}

void BoosterPopupActiveSlotItemView::SetEmpty() {
    _txtTimeLeft->SetText("Inactive");
    _txtMultiplier->SetText("x1");
    // Given no duration, this also ends a move still under way, which would otherwise fill the bar
    // again.
    BoosterScreens::MoveBar(*_sliderCurrent, 0);
    HideNextSlider();
}

void BoosterPopupActiveSlotItemView::UpdateSliders(const SharedList<BoosterGroupDbo>& groups) {
    const BoosterGroupDbo& leading = *groups.front();
    // A total of zero gives an empty bar instead of a division by zero.
    const auto share = [&](double seconds) { return leading.TotalDuration > 0 ? seconds / leading.TotalDuration : 0; };
    BoosterScreens::MoveBar(*_sliderCurrent, share(leading.TimeLeft), BAR_SECONDS);
    if (groups.size() < 2)
        return HideNextSlider();

    _sliderNext->Node().SetActive(true);
    // Both bars are measured against the leading group's total. With 60 of 100 seconds left on the
    // longest and 20 on the shortest, the first bar goes to 0.6 and this one to 0.4.
    BoosterScreens::MoveBar(*_sliderNext, share(leading.TimeLeft - groups.back()->TimeLeft), BAR_SECONDS);
    // Adds up every group but the last, which is the multiplier once the shortest has ended: 2, 3
    // and 5 in that order show "x5".
    double remaining = 0;
    for (size_t i = 0; i + 1 < groups.size(); ++i)
        remaining += groups[i]->MultiplierValue;
    _txtSliderMultiplier->SetText(fmt::format("x{}", static_cast<int>(remaining)));
    _sliderMultiplierContainer->SetActive(true);
}

void BoosterPopupActiveSlotItemView::HideNextSlider() {
    _sliderMultiplierContainer->SetActive(false);
    // Emptied before it is switched off, so that it grows from zero when a second group appears.
    BoosterScreens::MoveBar(*_sliderNext, 0);
    _sliderNext->Node().SetActive(false);
}

void BoosterPopupActiveSlotItemView::OnBtnInfoClick() {
    // Asked again because the booster may have ended since the last refresh set the button.
    if (HasBooster())
        PopupManager::ShowModal(PopupName::BoosterInfoPopup, BoosterInfoPopupData{Data().BoosterType}, true);
}

} // namespace vantrel
