/*
 * Turns a circle, an outline or the node's own rectangle into Box2D fixtures on a Rigidbody. Bind
 * and FitTo only record the shape in node space, and enabling only enters the collider in the
 * PhysicsWorld, which calls FindBody and Attach before it next steps. Attach converts the shape to
 * the body's space once, so a changed shape takes a Detach, after which the world attaches an
 * enabled collider anew. An unset _body is how the world knows that this is still to be done.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Outline.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"

#include <box2d/box2d.h>

namespace vantrel {

REGISTER_COMPONENT(Collider);

namespace {

std::vector<Vec2> CornersOf(const Rect& rect) {
    return {rect.At({0, 0}), rect.At({1, 0}), rect.At({1, 1}), rect.At({0, 1})};
}

/// The solver takes no piece that is thinner than its own tolerance.
bool IsSolid(const std::vector<Vec2>& piece) {
    float longest = 0;
    for (size_t i = 0; i < piece.size(); ++i)
        longest = std::max(longest, (piece[i] - piece[(i + 1) % piece.size()]).Length());
    // Area over the longest side stands for thickness. With Box2D's usual slop of 0.005, a strip
    // of 2 by 0.004 has an area of 0.008, which is not above 0.01, so it is dropped. The sign is
    // ignored because a mirrored node turns a piece clockwise.
    return std::abs(Outline::Area(piece)) > longest * b2_linearSlop;
}

} // namespace

void Collider::Bind(Binder& scene) {
    const Element& element = scene.Element();
    scene.Value("radius", _radius).Value("offset", _offset).Value("trigger", _isTrigger);
    scene.Value("density", _density).Value("friction", _friction).Value("bounce", _bounce);
    if (element.Has("box")) {
        const auto size = element.Get<Vec2>("box");
        _outline = CornersOf({size * -0.5f, size});
    } else if (element.Has("polygon")) {
        const auto numbers = element.Get<std::vector<float>>("polygon");
        for (size_t i = 0; i + 1 < numbers.size(); i += 2)
            _outline.push_back({numbers[i], numbers[i + 1]});
        // An odd number at the end has no partner and makes no corner. Outlines without area or
        // that cannot be cut up fail here, while the element is at hand to report.
        if (numbers.size() % 2 != 0 || Outline::ConvexPieces(_outline).empty())
            element.Find("polygon")->Fail("expected three or more corners, in order around a shape");
    }
}

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    for (b2Fixture* fixture : _fixtures) {
        fixture->SetSensor(isTrigger);
        // What slept on it must fall, and what lies inside it must be pushed out.
        for (b2ContactEdge* edge = fixture->GetBody()->GetContactList(); edge; edge = edge->next)
            edge->other->SetAwake(true);
    }
}

void Collider::FitTo(const Sprite& sprite) {
    // When the sprite yields no outline this is empty, and Attach falls back to the node's
    // rectangle. The radius must go, since Attach would prefer it to any outline.
    _outline = Outline::Around(sprite);
    for (Vec2& corner : _outline)
        corner = Node().LocalRect().At(corner);
    _radius = 0;
    _offset = {};
    Detach();
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
}

Rigidbody& Collider::FindBody() {
    auto* body = Node().GetComponentInParent<Rigidbody>();
    return body ? *body : Node().AddComponent<Rigidbody>(BodyType::Static);
}

void Collider::Attach(Rigidbody& body) {
    _body = body;
    const Transform toScreen = Node().WorldTransform();
    const b2Transform& placement = body._body->GetTransform();
    // From node space over the screen to the world, then back through the body's placement. The
    // node's scale and rotation are thus baked into the fixture.
    const auto inBody = [&](Vec2 point) {
        const Vec2 world = body._camera->ScreenToWorld(toScreen.Point(point + _offset));
        const b2Vec2 local = b2MulT(placement, {world.X, world.Y});
        return Vec2{local.x, local.y};
    };

    if (_radius > 0) {
        const Vec2 center = inBody({});
        b2CircleShape circle;
        circle.m_p = {center.X, center.Y};
        // The offset cancels out in the difference, which leaves the radius as scaled along the
        // node's x axis. The lower bound keeps a circle on a node scaled to nothing.
        circle.m_radius = std::max((inBody({_radius, 0}) - center).Length(), b2_linearSlop);
        AddFixture(circle);
        return;
    }
    for (std::vector<Vec2> piece : Outline::ConvexPieces(_outline.empty() ? CornersOf(Node().LocalRect()) : _outline)) {
        std::vector<b2Vec2> corners;
        // The piece is overwritten too, so that IsSolid measures it in world units, as the solver
        // does.
        for (Vec2& corner : piece) {
            corner = inBody(corner);
            corners.emplace_back(corner.X, corner.Y);
        }
        if (IsSolid(piece)) {
            b2PolygonShape polygon;
            polygon.Set(corners.data(), static_cast<int>(corners.size()));
            AddFixture(polygon);
        }
    }
    // By now _body is set, so AdmitNewcomers does not try this collider again until something
    // detaches it.
    if (_fixtures.empty())
        throw Error(fmt::format("The collider {} has no area", Node().Path()));
}

void Collider::AddFixture(const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.density = _density;
    definition.friction = _friction;
    definition.restitution = _bounce;
    definition.isSensor = _isTrigger;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _fixtures.push_back(_body->_body->CreateFixture(&definition));
    _body->_body->SetAwake(true);
}

// Must run before the body is destroyed, because Box2D frees the fixtures along with it and these
// pointers would dangle.
void Collider::Detach() {
    for (b2Fixture* fixture : std::exchange(_fixtures, {}))
        fixture->GetBody()->DestroyFixture(fixture);
    _body = nullptr;
}

} // namespace vantrel
