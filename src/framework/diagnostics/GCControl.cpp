#include "engine/core/Console.h"
#include "engine/scene/Binder.h"

namespace vantrel {

/// Notes at start-up that no memory is collected by hand.
class GCControl final : public Component {
    void Awake() override { Console::Log("Manuel Garbage Collector: Disable"); }
};

REGISTER_COMPONENT(GCControl);

} // namespace vantrel
