#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Node.h"

class b2Body;
class b2World;

namespace vantrel {

class Camera;

/// A dynamic body moves its node. A kinematic one follows its node by velocity, and so pushes and carries what it
/// meets.
NAMED_ENUM(BodyType, Static, Kinematic, Dynamic);

/// Makes the colliders on and below its node one body, in the world units of the Camera above. See docs/animation.md.
class Rigidbody final : public Component {
public:
    explicit Rigidbody(BodyType type = BodyType::Dynamic) : Type(type) {}

    /// Both may be changed at any time, and count from the next step.
    BodyType Type;
    float GravityScale = 1;

    /// World units a second.
    Vec2 Velocity() const;

    void Bind(Binder& scene) override;

private:
    friend class Collider;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    void Create(b2World& world);
    /// Brings the body to its node, or sets it on its way there for steps of that many seconds in all.
    void FollowNode(float seconds);
    void MoveNode();

    b2Body* _body = nullptr; ///< Owned by the world; there from the first step after OnEnable.
    Ref<Camera> _camera;
    float _damping = 0;
    float _angularDamping = 0.05f;
    Vec2 _lastPosition; ///< The node's, as MoveNode left it.
    float _lastRotation = 0;
};

} // namespace vantrel
