/*
 * Hands out instances of a template and takes them back for reuse. Despawn parks an instance below
 * the pool's node and in _waiting, and Spawn takes the one parked last.
 */
#include "engine/scene/NodePool.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"

namespace vantrel {

REGISTER_COMPONENT(NodePool);

void NodePool::Bind(Binder& scene) {
    _template = scene.Element().Get<std::string>("of");
    scene.Value("preload", _preload);
}

void NodePool::Awake() {
    for (int i = 0; i < _preload; ++i)
        Despawn(Create());
}

Node& NodePool::Spawn(vantrel::Node& parent) {
    // The node may have gone while it waited, or be due to go at the frame's end.
    std::erase_if(_waiting, [](const Ref<vantrel::Node>& node) { return !node || node->IsDestroyed(); });
    if (_waiting.empty())
        Despawn(Create());
    vantrel::Node& instance = *_waiting.back();
    _waiting.pop_back();
    // Moved before it is activated, so that its callbacks already see the new parent.
    instance.SetParent(parent);
    instance.SetActive(true);
    return instance;
}

void NodePool::Despawn(vantrel::Node& instance) {
    // Listed twice, one instance could be handed to two callers.
    if (std::ranges::count(_waiting, Ref(instance)) > 0)
        return;
    instance.SetActive(false);
    instance.SetParent(Node());
    _waiting.emplace_back(instance);
}

const std::vector<Ref<Node>>& NodePool::Instances() {
    std::erase_if(_instances, [](const Ref<vantrel::Node>& node) { return !node; });
    return _instances;
}

Node& NodePool::Create() {
    Instances(); // Forgets those that went down with a parent.
    vantrel::Node& instance = Instantiate(_template, Node());
    _instances.emplace_back(instance);
    OnCreated(instance);
    return instance;
}

} // namespace vantrel
