#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

class b2World;

namespace vantrel {

class Collider;
class Rigidbody;

/// Steps the enabled bodies and colliders, which enter and leave by themselves. It is made for the first of them.
class PhysicsWorld final : public Object {
public:
    static constexpr float STEP_SECONDS = 1.0f / 60;

    static PhysicsWorld& Instance();

    PhysicsWorld();
    ~PhysicsWorld() override;

    /// They join at the next step, so that whoever made them can place them first.
    void Add(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Rigidbody& body);
    void Remove(Collider& collider);

private:
    struct Overlap {
        Ref<Collider> A;
        Ref<Collider> B;

        bool operator==(const Overlap& other) const;
    };

    void OnFrame(float deltaTime);
    void AdmitNewcomers();
    void ReportOverlaps();
    void End(const Overlap& overlap);

    std::unique_ptr<b2World> _world; ///< Only while there are bodies, so that each visit starts alike.
    std::vector<Ref<Rigidbody>> _bodies;
    std::vector<Ref<Collider>> _colliders;
    std::vector<Overlap> _overlaps; ///< Entered, and not yet left.
    double _unspentSeconds = 0;
};

} // namespace vantrel
