#pragma once

#include "engine/core/Event.h"
#include "framework/mvc/ZController.h"
#include "framework/mvc/ZModel.h"

#include <vector>

namespace vantrel {

class PlanetMenuBoosterSlotView;

/// Keeps the booster slots, which are its node's children, in step with the running boosters.
class PlanetMenuBoosterController final : public ZControllerView<ZModel<>> {
public:
    /// Every second, and whenever a booster starts or ends.
    Event<> OnSlotsRefreshedEvent;

    void Bind(Binder& scene) override;

private:
    void OnBegin() override;
    void OnEnd() override;
    void RefreshSlots();

    std::vector<Ref<PlanetMenuBoosterSlotView>> _slotViewList;
};

} // namespace vantrel
