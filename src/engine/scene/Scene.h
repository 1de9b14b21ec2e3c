#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace vantrel {

constexpr Vec2 DESIGN_SIZE{1080, 1920};

/// The tree of nodes, and the life cycle of their components.
class Scene final : public Object {
public:
    Scene();
    ~Scene() override;

    /// Carries the scene's name, once its nodes are awake.
    Event<std::string> OnLoaded;

    /// The screen: its origin is the bottom left corner. Everything hangs below it.
    Node& Root() const { return *_root; }
    /// The nearest active node with that name or at that path; null when there is none.
    Node* Find(std::string_view path) const { return _root->Find(path, true); }
    vantrel::Scheduler& Scheduler() { return _scheduler; }

    /// At the end of this frame, replaces everything but the kept nodes with the template of that name.
    void Load(std::string name) { _nextName = std::move(name); }
    const std::string& Name() const { return _name; }
    /// From the end of the frame that loaded a template to the next update, in which its components start. What a
    /// screen shows is mostly made as it starts, so it is not drawn before: the last screen stays until then.
    bool IsStarting() const { return _isStarting; }
    /// Moves a node directly below the root, where it outlasts every Load.
    void KeepOnLoad(Node& node);

    void NotifyPause(bool paused);
    void NotifyQuit();

private:
    friend class Component;
    friend class Node;

    void ListForUpdates(Component& component);
    void DestroyLater(Node& node) { _doomed.emplace_back(node); }
    void OnUpdate();
    void OnLateUpdate();
    void OnFrameEnd();
    void DestroyDoomed();
    static void StartOnce(Component& component);
    static std::vector<Component*> AwakeComponents(Node& top);

    std::unique_ptr<Node> _root;
    vantrel::Scheduler _scheduler;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Node>> _doomed;
    std::string _name;
    std::string _nextName;
    bool _isStarting = false;
};

} // namespace vantrel
