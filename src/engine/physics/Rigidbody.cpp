/*
 * Ties a node to a Box2D body, measured against the Camera above it. PhysicsWorld calls Create
 * first, and then, in each frame that steps, FollowNode before the steps and MoveNode after them.
 * A dynamic body leads its node unless the node has changed since MoveNode last noted it; other
 * bodies follow theirs.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"

#include <box2d/box2d.h>

namespace vantrel {

REGISTER_COMPONENT(Rigidbody);

namespace {

/// World units a second. A node that moves faster was put somewhere, and its body must not sweep the way there.
constexpr float FASTEST_FOLLOW = 60;
/// Less than this is rounding, which must not keep a heap awake.
constexpr float STILL = 1e-4f;

b2BodyType ToNative(BodyType type) {
    return type == BodyType::Static ? b2_staticBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

} // namespace

void Rigidbody::Bind(Binder& scene) {
    scene.Value("body", Type).Value("gravity-scale", GravityScale);
    scene.Value("damping", _damping).Value("angular-damping", _angularDamping);
}

Vec2 Rigidbody::Velocity() const {
    return _body ? Vec2{_body->GetLinearVelocity().x, _body->GetLinearVelocity().y} : Vec2{};
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
}

void Rigidbody::Create(b2World& world) {
    _camera = Node().GetComponentInParent<Camera>();
    if (!_camera) {
        // Disabling takes the body off the world's list, so that the failure is not repeated every
        // frame.
        SetEnabled(false);
        throw Error(fmt::format("The body {} needs a Camera above it", Node().Path()));
    }
    const Vec2 position = _camera->PositionOf(Node());
    b2BodyDef definition;
    definition.type = ToNative(Type);
    definition.position = {position.X, position.Y};
    definition.angle = (Node().WorldRotation() - _camera->Node().WorldRotation()) * RADIANS_PER_DEGREE;
    definition.linearDamping = _damping;
    definition.angularDamping = _angularDamping;
    _body = world.CreateBody(&definition);
}

void Rigidbody::FollowNode(float seconds) {
    _body->SetType(ToNative(Type));
    // Compared first because waking the body in every frame would never let it sleep.
    if (_body->GetGravityScale() != GravityScale) {
        _body->SetGravityScale(GravityScale);
        _body->SetAwake(true);
    }
    // Exact comparison works because MoveNode stored these same values. Any difference means that
    // something else moved the node.
    if (Type == BodyType::Dynamic && Node().AnchoredPosition == _lastPosition && Node().Rotation == _lastRotation)
        return;

    const Vec2 position = _camera->PositionOf(Node());
    const float angle = (Node().WorldRotation() - _camera->Node().WorldRotation()) * RADIANS_PER_DEGREE;
    const b2Vec2 way = b2Vec2(position.X, position.Y) - _body->GetPosition();
    // Takes the shorter way round: from 350 to 10 degrees is a turn of 20, not -340.
    const float turn = std::remainder(angle - _body->GetAngle(), 2 * b2_pi);
    const bool moves = way.Length() > STILL || std::abs(turn) > STILL;

    if (Type == BodyType::Kinematic) {
        // The speed covers the way in exactly the steps ahead: 0.05 units in one step of a
        // sixtieth makes 3 units a second. Over one step the limit comes to 1 unit, and anything
        // farther jumps below.
        const bool follows = moves && way.Length() <= FASTEST_FOLLOW * seconds;
        // Without the zero, a body that has arrived would drift on past its node at its last
        // velocity.
        _body->SetLinearVelocity(follows ? (1 / seconds) * way : b2Vec2_zero);
        _body->SetAngularVelocity(follows ? turn / seconds : 0);
        if (follows) {
            // However slowly it creeps, it must not doze off on the way.
            _body->SetAwake(true);
            return;
        }
    }
    // Reached by static bodies, by dynamic ones whose node was changed, and by kinematic ones that
    // are at rest or too far off. Neighbours are woken because they may have lost their support.
    if (moves) {
        _body->SetTransform({position.X, position.Y}, angle);
        _body->SetAwake(true);
        for (b2ContactEdge* edge = _body->GetContactList(); edge; edge = edge->next)
            edge->other->SetAwake(true);
    }
}

void Rigidbody::MoveNode() {
    if (Type == BodyType::Dynamic && _body->IsAwake()) {
        _camera->Place(Node(), {_body->GetPosition().x, _body->GetPosition().y});
        // The body's angle is relative to the camera and the node's rotation to its parent: with
        // the body at 90 degrees, the camera at 0 and the parent at 30, the node gets 60.
        Node().Rotation =
            _body->GetAngle() / RADIANS_PER_DEGREE + _camera->Node().WorldRotation() - Node().Parent()->WorldRotation();
    }
    // Read back from the node, so that rounding in Place does not look like a change at the next
    // FollowNode.
    _lastPosition = Node().AnchoredPosition;
    _lastRotation = Node().Rotation;
}

} // namespace vantrel
