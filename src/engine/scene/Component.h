#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <optional>

namespace vantrel {

class Binder;
class Node;
class Visual;

/// A started routine or a delayed call. Dropping the handle does not stop it.
class Scheduled {
public:
    struct Task;

    Scheduled() = default;
    explicit Scheduled(std::weak_ptr<Task> task) : _task(std::move(task)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<Task> _task;
};

/// A piece of behaviour on a node, which owns it. A component that templates name is announced with
/// REGISTER_COMPONENT in its source file. What one of the callbacks throws is logged and ends only that callback.
class Component : public Object {
public:
    vantrel::Node& Node() const { return *_node; }

    /// Takes references and values from the template, once its nodes all exist and before any of them wakes.
    virtual void Bind(Binder& /*scene*/) {}
    /// Runs before Bind. A base class binds here, so that a derived class has no call to forget.
    virtual void BindBase(Binder& /*scene*/) {}
    /// Adds a likeness of this component to a cloned node. Only what is seen has one.
    virtual void CloneTo(vantrel::Node& /*copy*/) const {}
    /// Itself, if it takes part in drawing: the painter asks each component of the scene in every frame.
    virtual Visual* AsVisual() { return nullptr; }
    /// The place in the drawing order that it may give what lies on and under its node, as a canvas does; none for
    /// most. One that changes tells its node `ForgetOrders`.
    virtual std::optional<int> GivenDrawOrder() const { return std::nullopt; }

    /// A disabled component gets no callbacks of the frame, but its routines go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _isEnabled; }
    bool IsActiveAndEnabled() const { return _isLive; }

    /// Runs a routine up to its first wait. It ends when the node is deactivated; an inactive node starts none.
    Scheduled StartRoutine(Routine routine);
    void StopAllRoutines() { ++_routineEpoch; }
    /// Calls after that much frame time, even if the node is inactive by then.
    Scheduled CallAfter(double seconds, Action call);

protected:
    /// Inside the node's first activation.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Before the first update.
    virtual void Start() {}
    /// Once a frame while active and enabled. Overrides must not call these two: they take the component off the list.
    virtual void Update() { _wantsUpdate = false; }
    virtual void LateUpdate() { _wantsLateUpdate = false; }
    virtual void OnDisable() {}
    /// At the end of the frame in which the node was destroyed, if it ever woke.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Scene;
    friend class Scheduler;

    /// Brings the callbacks in line with the node's activity and the enabled flag.
    void SyncActivity();

    vantrel::Node* _node = nullptr;
    unsigned _routineEpoch = 0; ///< Routines started in an earlier epoch are over.
    bool _isEnabled = true;
    bool _isLive = false;
    bool _isAwake = false;
    bool _isStarted = false;
    bool _isListed = false; ///< On the scene's update list.
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
};

} // namespace vantrel
