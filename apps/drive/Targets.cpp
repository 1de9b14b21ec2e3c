#include "Targets.h"

#include "engine/core/Application.h"
#include "engine/input/HitTest.h"
#include "engine/input/Pointer.h"
#include "engine/render/DrawOrder.h"
#include "engine/scene/Scene.h"

namespace vantrel {

// A hit test for each would walk the whole scene each time, and take most of a run.
std::vector<Target> TargetsAt(Vec2 spot) {
    std::vector<PlacedGraphic> catchers = GraphicsInDrawOrder(App().Scene().Root());
    std::erase_if(catchers, [](const PlacedGraphic& placed) { return !placed.Graphic->CatchesPointers; });

    std::vector<Target> targets;
    const auto collect = [&](const auto& self, Node& node) -> void {
        if (node.GetComponent<PressHandler>()) {
            const Vec2 point = node.WorldTransform().Point(node.LocalRect().At(spot));
            const auto catches = [&](const PlacedGraphic& placed) { return placed.Catches(point); };
            const auto hit =
                IsInSight(node, point) ? std::find_if(catchers.rbegin(), catchers.rend(), catches) : catchers.rend();
            if (hit != catchers.rend() && hit->Graphic->Node().IsWithin(node))
                targets.push_back({&node, point});
        }
        for (const auto& child : node.Children())
            if (child->IsActiveSelf())
                self(self, *child);
    };
    collect(collect, App().Scene().Root());
    return targets;
}

} // namespace vantrel
