#pragma once

#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class BoosterPopupActiveSlotItemView;

/// The slots of the running cash and offline boosters.
class BoosterActiveSlotUI final : public ZBehaviour<> {
public:
    void Bind(Binder& scene) override;

    void Begin();
    void End();

private:
    void RefreshActiveSlots();

    Ref<BoosterPopupActiveSlotItemView> _cashSlot;
    Ref<BoosterPopupActiveSlotItemView> _offlineSlot;
};

} // namespace vantrel
