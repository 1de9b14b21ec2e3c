/*
 * Turns a tap on a tab into a chosen step, and that step into a number of levels. SetData comes
 * first, then Show, which subscribes to the toggles and announces the step, and Hide drops the
 * subscriptions again.
 */
#include "screens/upgrades/UpgradeStepControl.h"

#include "framework/widgets/ZToggleGroup.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(UpgradeStepControl);

void UpgradeStepControl::Bind(Binder& scene) {
    scene(".", _toggleGroup);
}

void UpgradeStepControl::SetData(UpgradeStepControlStepCount step, std::function<int()> onCalculateMaxStepCount) {
    _selectedStepCount = step;
    _onCalculateMaxStepCount = std::move(onCalculateMaxStepCount);
}

void UpgradeStepControl::Show() {
    // The counter ties each toggle to a step by position: the first is X1 and the fourth MAX.
    // Reordering either side alone would select the wrong step.
    for (int step = 0; const Ref<ZToggle>& toggle : _toggleGroup->ToggleList)
        toggle->ZToggleEvent.Add(this, [this, tapped = static_cast<UpgradeStepControlStepCount>(step++)] {
            Managers().Audio->PlayLevelToggleButtonAudio();
            SelectStepCount(tapped);
        });
    SelectStepCount(_selectedStepCount);
}

void UpgradeStepControl::Hide() {
    for (const Ref<ZToggle>& toggle : _toggleGroup->ToggleList)
        toggle->ZToggleEvent.RemoveAll(this);
}

void UpgradeStepControl::SelectStepCount(UpgradeStepControlStepCount step) {
    // Stored before the event fires, so a listener that calls GetLevelCount already gets the new
    // step.
    _selectedStepCount = step;
    _toggleGroup->SetSelectedToggle(_toggleGroup->ToggleList.at(static_cast<std::size_t>(step)), true);
    OnChangeUpgradeStepCount(step);
}

int UpgradeStepControl::GetLevelCount() const {
    switch (_selectedStepCount) {
    case UpgradeStepControlStepCount::X1: return 1;
    case UpgradeStepControlStepCount::X10: return 10;
    case UpgradeStepControlStepCount::X50: return 50;
    case UpgradeStepControlStepCount::MAX: break;
    }
    // MAX is worked out anew on each call, so the count can change without a tap.
    return std::max(1, _onCalculateMaxStepCount());
}

} // namespace vantrel
