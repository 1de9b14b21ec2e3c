/*
 * Runs Box2D in fixed steps and keeps nodes, bodies and trigger events in line with it. A frame
 * that steps first admits newcomers, then brings node changes to the bodies, steps, writes the
 * bodies back to the nodes, and last compares the touching triggers with the remembered overlaps.
 * Listeners therefore run when no step is under way, and may switch colliders off. Adding waits
 * for the next such frame, while removing acts at once.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Application.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <box2d/box2d.h>

namespace vantrel {
namespace {

constexpr float GRAVITY = -9.81f;
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
/// The time of a longer frame is dropped: catching up would only make the next one late too.
constexpr int MOST_STEPS_A_FRAME = 8;

Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

bool PhysicsWorld::Overlap::operator==(const Overlap& other) const {
    // Either order is the same pair, so two contacts that name it the other way round count as one
    // overlap.
    return (A == other.A && B == other.B) || (A == other.B && B == other.A);
}

PhysicsWorld& PhysicsWorld::Instance() {
    return App().Store<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() {
    App().On(Phase::Physics).Add(this, &PhysicsWorld::OnFrame);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Rigidbody& body) {
    _bodies.emplace_back(body);
}

void PhysicsWorld::Add(Collider& collider) {
    _colliders.emplace_back(collider);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    std::erase(_bodies, &body);
    // The colliders give up their fixtures before DestroyBody frees them. They stay listed without
    // a body, and AdmitNewcomers finds them another.
    for (const Ref<Collider>& collider : _colliders)
        if (collider->_body == &body)
            collider->Detach();
    if (body._body)
        _world->DestroyBody(std::exchange(body._body, nullptr));
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(_colliders, &collider);
    collider.Detach();
    // Runs over a copy, since End erases from the list and its listeners may remove further
    // colliders.
    for (const Overlap& overlap : std::vector(_overlaps))
        if (overlap.A == &collider || overlap.B == &collider)
            End(overlap);
}

void PhysicsWorld::OnFrame(float deltaTime) {
    if (_bodies.empty() && _colliders.empty()) {
        _world.reset();
        _unspentSeconds = 0;
        return;
    }

    // To the nearest step, so that frames that jitter around a sixtieth still take one each.
    _unspentSeconds += deltaTime;
    // The remainder may be negative: a frame of 0.025 seconds is 1.5 steps, takes 2, and leaves
    // about -0.0083 for the next frame to make up.
    const int due = static_cast<int>(std::floor(_unspentSeconds / STEP_SECONDS + 0.5));
    _unspentSeconds -= double{STEP_SECONDS} * due;
    // All due steps are already paid for above, so of 30 due after half a second, 8 run and 22 are
    // forgotten.
    const int steps = std::min(due, MOST_STEPS_A_FRAME);
    if (steps <= 0)
        return;

    AdmitNewcomers();
    for (const Ref<Rigidbody>& body : _bodies)
        body->FollowNode(STEP_SECONDS * static_cast<float>(steps));
    for (int i = 0; i < steps; ++i)
        _world->Step(STEP_SECONDS, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (const Ref<Rigidbody>& body : _bodies)
        body->MoveNode();
    ReportOverlaps();
}

void PhysicsWorld::AdmitNewcomers() {
    if (!_world)
        _world = std::make_unique<b2World>(b2Vec2(0, GRAVITY));
    // Called for its side effect: a collider with no body above it gets a static one, which joins
    // _bodies in time for the next loop.
    for (const Ref<Collider>& collider : _colliders)
        if (!collider->_body)
            collider->FindBody();
    // One that cannot be made leaves the list.
    for (const Ref<Rigidbody>& body : std::vector(_bodies))
        if (!body->_body)
            Guarded([&] { body->Create(*_world); });
    // Comes last because Attach reads the placement of a finished native body. Where Create failed
    // there is none, and the collider waits.
    for (const Ref<Collider>& collider : _colliders)
        if (!collider->_body && collider->FindBody()._body)
            Guarded([&] { collider->Attach(collider->FindBody()); });
}

void PhysicsWorld::ReportOverlaps() {
    std::vector<Overlap> present;
    // Box2D keeps a contact as soon as bounding boxes meet, so touching is asked for separately.
    for (b2Contact* contact = _world->GetContactList(); contact; contact = contact->GetNext())
        if (contact->IsTouching() && (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()))
            present.push_back({ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB())});

    for (const Overlap& overlap : std::vector(_overlaps))
        if (std::ranges::count(present, overlap) == 0)
            End(overlap);
    for (const Overlap& overlap : present) {
        // A listener may have switched one of the two off.
        const auto isOn = [&] { return overlap.A->_body && overlap.B->_body; };
        // Colliders of several pieces can bring the same pair more than once. The second time it
        // is already in _overlaps.
        if (!isOn() || std::ranges::count(_overlaps, overlap) != 0)
            continue;
        // Recorded before the listeners run, so that one that switches a collider off still brings
        // about the exit.
        _overlaps.push_back(overlap);
        Guarded([&] { overlap.A->OnTriggerEnter(overlap.B); });
        if (isOn())
            Guarded([&] { overlap.B->OnTriggerEnter(overlap.A); });
    }
}

void PhysicsWorld::End(const Overlap& overlap) {
    // Nothing erased means that a nested call has already sent the exits. The argument must not be
    // an element of _overlaps itself, as it is used after the erase.
    if (std::erase(_overlaps, overlap) == 0)
        return;
    Guarded([&] { overlap.A->OnTriggerExit(overlap.B); });
    Guarded([&] { overlap.B->OnTriggerExit(overlap.A); });
}

} // namespace vantrel
