#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

class b2Fixture;
class b2Shape;

namespace vantrel {

class Rigidbody;
class Sprite;

/// A shape of the nearest Rigidbody at or above its node; without one it stands still. SetEnabled switches it off.
/// Its lengths are design units in its node's own space. See docs/animation.md.
class Collider final : public Component {
public:
    /// Raised on both, with the other, where one of two is a trigger and one is dynamic; never inside a step.
    /// Every enter gets its exit: at once, when either is switched off or destroyed.
    Event<Ref<Collider>> OnTriggerEnter;
    Event<Ref<Collider>> OnTriggerExit;

    /// A trigger stops nothing, and reports what overlaps it.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    /// Takes the shape of a rubber band around what is opaque in a sprite that fills the node.
    void FitTo(const Sprite& sprite);

    void Bind(Binder& scene) override;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    /// The body that it belongs to, which is added if need be.
    Rigidbody& FindBody();
    void Attach(Rigidbody& body);
    void AddFixture(const b2Shape& shape);
    void Detach();

    std::vector<Vec2> _outline; ///< Empty for a circle or the node's rectangle.
    float _radius = 0;
    Vec2 _offset;
    float _density = 1;
    float _friction = 0.4f;
    float _bounce = 0;
    bool _isTrigger = false;
    Ref<Rigidbody> _body; ///< While attached.
    std::vector<b2Fixture*> _fixtures;
};

} // namespace vantrel
