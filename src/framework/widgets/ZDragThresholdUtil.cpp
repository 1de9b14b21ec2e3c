#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Binder.h"

namespace vantrel {

/// Raises the drag threshold on a dense screen, where the smallest wobble of a finger would turn a tap into a drag.
class ZDragThresholdUtil final : public Component {
    static constexpr float REFERENCE_DPI = 160;

    void Start() override {
        float& threshold = Input::Instance().DragThreshold;
        threshold = std::max(threshold, std::trunc(Screen::Instance().Dpi * threshold / REFERENCE_DPI));
    }
};

REGISTER_COMPONENT(ZDragThresholdUtil);

} // namespace vantrel
