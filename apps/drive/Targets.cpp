#include "Targets.h"

#include "engine/core/Application.h"
#include "engine/input/HitTest.h"
#include "engine/input/Pointer.h"
#include "engine/render/DrawOrder.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <typeinfo>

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

std::string CoverOf(const Node& node) {
    constexpr int ACROSS = 5;
    constexpr int UP = 3;
    // Where an edge is only touched, the eye sees nothing covered.
    constexpr float EDGE = 0.08f;

    const std::vector<PlacedGraphic> graphics = GraphicsInDrawOrder(App().Scene().Root());
    const auto isOwn = [&](const PlacedGraphic& placed) { return placed.Graphic->Node().IsWithin(node); };
    const auto last = std::ranges::find_if(graphics.rbegin(), graphics.rend(), isOwn);
    if (last == graphics.rend())
        throw Error(node.Path() + " draws nothing");

    // What lies above the node's own topmost graphic and shows something. An area only catches pointers, and a veil
    // such as the tutorial's shade leaves what is under it readable.
    constexpr float VEIL_OPACITY = 0.6f;
    const auto hides = [](const PlacedGraphic& placed, Vec2 point) {
        const Graphic& graphic = *placed.Graphic;
        const DrawState& state = placed.State;
        return typeid(graphic) != typeid(Graphic) && graphic.Alpha() * state.Opacity >= VEIL_OPACITY &&
               state.Clip.Contains(point) && state.ToScreen.Bounds(state.LocalRect).Contains(point) &&
               state.LocalRect.Contains(state.ToScreen.Inverse().Point(point));
    };
    bool isSeen = false;
    for (int x = 0; x < ACROSS; ++x)
        for (int y = 0; y < UP; ++y) {
            const Vec2 spot{std::lerp(EDGE, 1 - EDGE, static_cast<float>(x) / (ACROSS - 1)),
                            std::lerp(EDGE, 1 - EDGE, static_cast<float>(y) / (UP - 1))};
            const Vec2 point = node.WorldTransform().Point(node.LocalRect().At(spot));
            if (!IsInSight(node, point))
                continue;
            isSeen = true;
            for (auto above = last; above != graphics.rbegin(); --above)
                if (const PlacedGraphic& placed = *std::prev(above); !isOwn(placed) && hides(placed, point))
                    return placed.Graphic->Node().Path();
        }
    if (!isSeen)
        throw Error(node.Path() + " is out of sight: off the screen, or scrolled out of its view");
    return {};
}

} // namespace vantrel
