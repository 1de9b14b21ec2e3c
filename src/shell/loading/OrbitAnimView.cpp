/*
 * Places a node at a set distance from a sibling and then turns it around that sibling each frame.
 * Bind reads the settings from the scene, and Start fixes the radius before the first Update.
 */
#include "shell/loading/OrbitAnimView.h"

#include "engine/core/Application.h"
#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_COMPONENT(OrbitAnimView);

void OrbitAnimView::Bind(Binder& scene) {
    std::string center;
    scene.Value("center", center).Value("radius", _radius).Value("degrees-per-second", _rotationSpeed);
    scene.Value("side", _rotationSide).Value("self-rotate", _selfRotate).Value("dynamic-radius", _dynamicRadius);
    scene("../" + center, _center);
}

void OrbitAnimView::Start() {
    if (_dynamicRadius) {
        const Vec2 size = _center->Size();
        _radius = std::min(size.X, size.Y) / std::max(size.X, size.Y);
    }
    // Keeps the direction and changes only the distance: an offset of (30, 40) is 50 long, so a
    // radius of 100 makes it (60, 80). A node exactly on the centre has no direction and stays
    // there, which avoids a division by zero.
    const Vec2 away = Node().AnchoredPosition - _center->AnchoredPosition;
    if (away.Length() > 0)
        Node().AnchoredPosition = _center->AnchoredPosition + away * (_radius / away.Length());
}

void OrbitAnimView::Update() {
    // At 20 degrees per second a frame of 0.05 seconds gives a step of 1 degree.
    const float step = _rotationSpeed * App().DeltaTime();
    const float turn = _rotationSide == RotationSide::Left ? step : -step;
    const Vec2 center = _center->LocalPosition();
    Node().SetLocalPosition(Transform::From(center, turn, {1, 1}).Point(Node().LocalPosition() - center));
    Node().Rotation += _selfRotate ? turn : turn - step;
}

} // namespace vantrel
