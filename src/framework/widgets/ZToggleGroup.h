#pragma once

#include "framework/widgets/ZToggle.h"

namespace vantrel {

/// Toggles that exclude one another. It starts with those below its node, does not listen to them, and raises none of
/// their events.
class ZToggleGroup : public ZControl {
public:
    std::vector<Ref<ZToggle>> ToggleList;

    void BindBase(Binder& scene) final;

    void SetToggleList(std::vector<Ref<ZToggle>> list) { ToggleList = std::move(list); }
    /// Gives one toggle that value, and all others the opposite.
    void SetSelectedToggle(const Ref<ZToggle>& toggle, bool value);
    void SetSelectedToggle(int index);
    const Ref<ZToggle>& SelectedToggle() const { return _selectedToggle; }

private:
    void SetAll(bool value);

    Ref<ZToggle> _selectedToggle;
};

} // namespace vantrel
