#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace vantrel {

/// Reuses instances of one template: `<node component="NodePool" of="Product" preload="2"/>`.
/// Those that wait are inactive children of the pool's node.
class NodePool final : public Component {
public:
    /// Carries each instance that the pool makes, before it is first handed out.
    Event<Ref<vantrel::Node>> OnCreated;

    void Bind(Binder& scene) override;

    /// An active instance, last below the parent, placed as it was left.
    vantrel::Node& Spawn(vantrel::Node& parent);
    void Despawn(vantrel::Node& instance);
    /// Every instance that still exists, spawned or waiting.
    const std::vector<Ref<vantrel::Node>>& Instances();

private:
    void Awake() override;
    vantrel::Node& Create();

    std::string _template;
    int _preload = 0;
    std::vector<Ref<vantrel::Node>> _instances;
    std::vector<Ref<vantrel::Node>> _waiting;
};

} // namespace vantrel
