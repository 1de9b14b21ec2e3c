/*
 * Selects one toggle by first setting the whole list to the opposite value and then the chosen
 * one, all without events.
 */
#include "framework/widgets/ZToggleGroup.h"

namespace vantrel {

REGISTER_COMPONENT(ZToggleGroup);

void ZToggleGroup::BindBase(Binder&) {
    ToggleList = Node().GetComponentsInChildren<ZToggle>();
}

void ZToggleGroup::SetSelectedToggle(const Ref<ZToggle>& toggle, bool value) {
    SetAll(!value);
    _selectedToggle = toggle;
    _selectedToggle->SetSelected(value, false);
}

void ZToggleGroup::SetSelectedToggle(int index) {
    SetAll(false);
    // The index must lie within ToggleList, since at() throws otherwise.
    _selectedToggle = ToggleList.at(index);
    _selectedToggle->SetSelected(true, false);
}

void ZToggleGroup::SetAll(bool value) {
    for (const Ref<ZToggle>& toggle : ToggleList)
        toggle->SetSelected(value, false);
}

} // namespace vantrel
