/*
 * Displays a factory's stored minerals as a sliding bar and a count that runs up to the real
 * amount. MoveSlider starts the bar's tween, while RefreshMineralText only sets a target for the
 * count, which Update approaches frame by frame. The amount last written is remembered, so the
 * text is set only when it changes.
 */
#include "world/factory/FactoryStorageUI.h"

#include "data/booster/BoosterData.h"
#include "economy/boosters/BoosterHelper.h"
#include "engine/core/Application.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "framework/util/ZDoubleExtension.h"
#include "framework/util/ZTimeUtil.h"
#include "world/factory/FactoryModel.h"

namespace vantrel {

REGISTER_COMPONENT(FactoryStorageUI);

namespace {

constexpr float SLIDER_DURATION = 0.2f;
/// The count rises at the pace that would close its gap in this many seconds.
constexpr double COUNT_DURATION = 0.125;
// A count that only ever takes a share of the gap would never quite arrive, so a gap this small is
// closed at once.
constexpr double COUNT_SNAP_GAP = 0.1;

} // namespace

void FactoryStorageUI::Bind(Binder& scene) {
    scene("TxtMineralStorage", _txtMineralStorage)("SliderStorage", _slider);
}

void FactoryStorageUI::OnShow() {
    const FactoryDbo& dbo = *Data().Model->Dbo();
    _slider->Node().SetName("SliderStorage_" + dbo.Id);
    _txtMineralStorage->SetText("0.00");
    _writtenValue.reset();
    _currentStorageValue = _targetStorageValue = dbo.MineralStorage;
    _slider->SetValue(static_cast<float>(dbo.MineralStorage / dbo.MineralCapacity));
}

void FactoryStorageUI::MoveSlider(double current, double max) {
    const FactoryModel& model = *Data().Model;
    // A value-initialized mode is zero, which no named mode has, so the bar stays put until a mode
    // is set.
    if (model.Mode != FactoryMode{}) {
        const bool isFull = model.Mode == FactoryMode::UnlimitedMineral || model.IsOutOfSpace;
        const float share = isFull ? 1 : static_cast<float>(current / max);
        _sliderMove.Kill();
        if (share != _slider->Value()) {
            const auto setValue = [this](float value) { _slider->SetValue(value); };
            _sliderMove = Tweens::Value(this, _slider->Value(), share, SLIDER_DURATION, setValue).Ease(Ease::Linear);
        }
    }
    RefreshMineralText();
}

void FactoryStorageUI::RefreshMineralText() {
    const FactoryModel& model = *Data().Model;
    if (model.Mode == FactoryMode::UnlimitedMineral) {
        _txtMineralStorage->SetText(
            ZTimeUtil::FormatClock(BoosterHelper::GetTotal_TimeLeft(BoosterType::Unlimited_Mineral)));
        // Forgets the amount, so that Update writes it over the clock once the mode is Normal
        // again.
        _writtenValue.reset();
    } else if (model.Mode == FactoryMode::Normal) {
        _targetStorageValue = model.Dbo()->MineralStorage;
    }
}

void FactoryStorageUI::Update() {
    if (_writtenValue == _targetStorageValue || !HasData() || Data().Model->Mode != FactoryMode::Normal)
        return;
    const double gap = _targetStorageValue - _currentStorageValue;
    const double share = App().DeltaTime() / COUNT_DURATION;
    // With a gap of 100 and a frame of 0.025 seconds the share is 0.2, so the count gains 20, then
    // 16 of the remaining 80. A frame of 0.125 seconds or more goes straight to the target.
    _currentStorageValue = gap > COUNT_SNAP_GAP && share < 1 ? _currentStorageValue + gap * share : _targetStorageValue;
    if (std::exchange(_writtenValue, _currentStorageValue) != _currentStorageValue)
        _txtMineralStorage->SetText(ZDoubleExtension::FormatDouble(_currentStorageValue));
}

} // namespace vantrel
