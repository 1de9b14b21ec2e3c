#pragma once

#include "engine/animation/Tween.h"
#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class FactoryModel;
class Slider;
class Text;

struct FactoryStorageUIData {
    Shared<FactoryModel> Model;
};

/// The bar and the count of a factory's minerals; while they are unlimited, the time that this lasts.
class FactoryStorageUI final : public ZBehaviour<FactoryStorageUIData> {
public:
    void Bind(Binder& scene) override;
    void MoveSlider(double current, double max);
    void RefreshMineralText();

private:
    void OnShow() override;
    void OnRefresh() override { RefreshMineralText(); }
    /// Counts up to a larger amount, and drops to a smaller one at once.
    void Update() override;

    Ref<Text> _txtMineralStorage;
    Ref<Slider> _slider;
    Tween _sliderMove;
    double _currentStorageValue = 0;
    double _targetStorageValue = 0;
    std::optional<double> _writtenValue; ///< What the text says, if that is an amount.
};

} // namespace vantrel
