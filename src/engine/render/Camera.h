#pragma once

#include "engine/scene/Node.h"

namespace vantrel {

/// Maps a world with units of its own onto the screen: `<node component="Camera" unit="100">`.
/// The world's origin is this node's pivot. The nodes below it are still laid out in design units.
class Camera final : public Component {
public:
    float UnitSize = 100; ///< Design units to a world unit.

    Vec2 ScreenToWorld(Vec2 point) const { return ToScreen().Inverse().Point(point); }
    Vec2 WorldToScreen(Vec2 point) const { return ToScreen().Point(point); }

    /// A node's place in world units.
    Vec2 PositionOf(const vantrel::Node& node) const { return ScreenToWorld(node.WorldPosition()); }
    void Place(vantrel::Node& node, Vec2 point) const { node.SetWorldPosition(WorldToScreen(point)); }

    void Bind(Binder& scene) override;

private:
    Transform ToScreen() const;
};

} // namespace vantrel
