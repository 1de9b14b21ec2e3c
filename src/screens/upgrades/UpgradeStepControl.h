#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <functional>

namespace vantrel {

class ZToggleGroup;

NAMED_ENUM(UpgradeStepControlStepCount, X1, X10, X50, MAX);

/// The tabs that say how many levels one tap of an upgrade button buys.
class UpgradeStepControl final : public Component {
public:
    Event<UpgradeStepControlStepCount> OnChangeUpgradeStepCount;

    void Bind(Binder& scene) override;

    void SetData(UpgradeStepControlStepCount step, std::function<int()> onCalculateMaxStepCount);
    /// Announces the step, and listens to the tabs until Hide.
    void Show();
    void Hide();

    void SelectStepCount(UpgradeStepControlStepCount step);
    UpgradeStepControlStepCount SelectedStepCount() const { return _selectedStepCount; }
    /// At least 1: with no cash for a level, MAX stands for the next one.
    int GetLevelCount() const;

private:
    Ref<ZToggleGroup> _toggleGroup; ///< Its toggles are in the order of the steps.
    UpgradeStepControlStepCount _selectedStepCount{};
    std::function<int()> _onCalculateMaxStepCount;
};

} // namespace vantrel
