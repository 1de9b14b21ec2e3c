/*
 * Holds the root of the tree and runs the components' callbacks in the phases of each frame.
 * Components that need frames stand on _updating, once each thanks to _isListed. Update and
 * LateUpdate walk that list; the frame's end destroys the doomed nodes, prunes the list and only
 * then instantiates the next scene.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Application.h"
#include "engine/scene/Templates.h"

namespace vantrel {

Scene::Scene() : _root(new Node("Screen")) {
    // With the pivot at zero, the origin of the root's space is its bottom left corner.
    _root->Pivot = {};
    _root->SizeDelta = DESIGN_SIZE;
    _root->SetActive(true);
    App().On(Phase::Update).Add(this, &Scene::OnUpdate);
    App().On(Phase::LateUpdate).Add(this, &Scene::OnLateUpdate);
    App().On(Phase::Destroy).Add(this, &Scene::OnFrameEnd);
}

Scene::~Scene() = default;

void Scene::KeepOnLoad(Node& node) {
    node._survivesLoads = true;
    // OnFrameEnd looks at the flag only on the root's children; deeper down, the node would go
    // with its parent.
    if (node.Parent() != _root.get())
        node.SetParent(*_root, true);
}

void Scene::NotifyPause(bool paused) {
    for (Component* component : AwakeComponents(*_root))
        if (component->Node().IsActiveInHierarchy())
            Guarded([&] { component->OnApplicationPause(paused); });
}

void Scene::NotifyQuit() {
    for (Component* component : AwakeComponents(*_root))
        if (component->Node().IsActiveInHierarchy())
            Guarded([&] { component->OnApplicationQuit(); });
}

void Scene::ListForUpdates(Component& component) {
    // A started component whose inherited Update and LateUpdate have cleared both flags is not
    // listed again when it is enabled.
    const bool needsFrames = !component._isStarted || component._wantsUpdate || component._wantsLateUpdate;
    if (needsFrames && !std::exchange(component._isListed, true))
        _updating.emplace_back(component);
}

void Scene::StartOnce(Component& component) {
    // The flag outlasts disabling, so enabling again does not repeat Start.
    if (component._isLive && !std::exchange(component._isStarted, true))
        Guarded([&] { component.Start(); });
}

// The walks below go by index, because callbacks add to the list. Only the frame's end takes away from it.

void Scene::OnUpdate() {
    _isStarting = false;
    for (size_t i = 0; i < _updating.size(); ++i)
        StartOnce(*_updating[i]);
    // The count is fixed before the first Update. What is listed during these calls waits for
    // OnLateUpdate to start it.
    for (size_t i = 0, count = _updating.size(); i < count; ++i) {
        Component& component = *_updating[i];
        if (component._isLive && component._isStarted && component._wantsUpdate)
            Guarded([&] { component.Update(); });
    }
}

void Scene::OnLateUpdate() {
    for (size_t i = 0; i < _updating.size(); ++i) {
        Component& component = *_updating[i];
        // What woke during this frame starts now, so that nothing is drawn unstarted.
        StartOnce(component);
        if (component._isLive && component._wantsLateUpdate)
            Guarded([&] { component.LateUpdate(); });
    }
}

void Scene::OnFrameEnd() {
    // Taken out first, so that a name set by a callback during the destruction below is kept for
    // the next frame's end.
    const std::string next = std::exchange(_nextName, {});
    if (!next.empty())
        for (const auto& node : _root->Children())
            if (!node->_survivesLoads)
                node->Destroy();
    DestroyDoomed();

    std::erase_if(_updating, [](const Ref<Component>& component) {
        if (!component)
            return true;
        const bool needsFrames = !component->_isStarted || component->_wantsUpdate || component->_wantsLateUpdate;
        // The flag must match the list: a disabled component is dropped here, and ListForUpdates
        // can add it again only if this is false.
        component->_isListed = component->_isLive && needsFrames;
        return !component->_isListed;
    });

    if (!next.empty()) {
        _name = next;
        _isStarting = true;
        Instantiate(_name, *_root);
        OnLoaded(_name);
    }
}

void Scene::DestroyDoomed() {
    for (size_t i = 0; i < _doomed.size(); ++i) {
        Node* node = _doomed[i].Get();
        // It may already have gone together with a doomed node above it.
        if (!node)
            continue;
        // Deactivating first gives enabled components their OnDisable before OnDestroy.
        node->SetActive(false);
        for (Component* component : AwakeComponents(*node))
            Guarded([&] { component->OnDestroy(); });
        // The returned owner is dropped at once, which deletes the node and all below it.
        node->Detach();
    }
    _doomed.clear();
}

// Collects first, so that callbacks run by the callers can change the tree without upsetting the
// walk. Components on inactive nodes are included if they ever woke.
std::vector<Component*> Scene::AwakeComponents(Node& top) {
    std::vector<Component*> awake;
    top.Visit([&](Node& node) {
        for (const auto& component : node.Components())
            if (component->_isAwake)
                awake.push_back(component.get());
    });
    return awake;
}

} // namespace vantrel
