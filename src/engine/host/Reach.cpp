/*
 * Finds a point at which a press or drag lands on a node, by trying nine spots on it with the hit
 * test. The first spot that works is returned; otherwise the reason comes from the first spot that
 * was in sight.
 */
#include "engine/host/Reach.h"

#include "engine/input/HitTest.h"
#include "engine/input/Input.h"

namespace vantrel {
namespace {

/// The middle first; a node that is only partly in the open can still be reached.
constexpr Vec2 SPOTS[] = {{0.5f, 0.5f}, {0.5f, 0.8f}, {0.5f, 0.2f}, {0.2f, 0.5f}, {0.8f, 0.5f},
                          {0.2f, 0.8f}, {0.8f, 0.8f}, {0.2f, 0.2f}, {0.8f, 0.2f}};

template <class Handler>
Reach Find(const Node& node) {
    if (!node.IsActiveInHierarchy())
        return {.Obstacle = "is not active"};
    if (!Input::Instance().IsEnabled())
        return {.Obstacle = "cannot be reached while input is switched off"};

    const std::vector<Handler*> handlers = HandlersFrom<Handler>(&node);
    // The node of the first handler stands for the control to which this node belongs. The
    // handlers must be Components, or the cast throws.
    const Node* owner = handlers.empty() ? &node : &dynamic_cast<Component&>(*handlers.front()).Node();
    std::string obstacle;
    for (const Vec2 spot : SPOTS) {
        const Vec2 point = node.WorldTransform().Point(node.LocalRect().At(spot));
        if (!IsInSight(node, point))
            continue;
        const Ref<Node> hit = HitTest(point);
        // A hit inside the node counts. So does one elsewhere in the control if it leads to the
        // same handlers: a label can be reached through its button's face, but not through another
        // button nested there.
        if (hit && (hit->IsWithin(node) || (hit->IsWithin(*owner) && HandlersFrom<Handler>(hit.Get()) == handlers)))
            return {.Point = point};
        // A hit on a node that contains this one is no cover; the pointer merely passes this one
        // by.
        if (obstacle.empty())
            obstacle = hit && !node.IsWithin(*hit) ? "is covered by " + hit->Path() : "does not take the pointer";
    }
    // Spots out of sight record no reason, so an empty one means that none of the nine was in
    // sight.
    return {.Obstacle = obstacle.empty() ? "is out of sight: off the screen, or scrolled out of its view" : obstacle};
}

} // namespace

Reach Reach::ForTap(const Node& node) {
    return Find<PressHandler>(node);
}

Reach Reach::ForDrag(const Node& node) {
    return Find<DragHandler>(node);
}

} // namespace vantrel
