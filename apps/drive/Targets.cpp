#include "Targets.h"

#include "engine/core/Application.h"
#include "engine/input/HitTest.h"
#include "engine/input/Pointer.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Text.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <typeinfo>

namespace vantrel {
namespace {

/// Whether the graphic shows something at that point of the screen, which what is drawn before it does not show
/// through. An area only catches pointers, and a veil such as the tutorial's shade leaves what is under it readable.
/// `isOwnGround` takes the graphic as it will be once faded in, since what it lies under comes in with it.
bool Hides(const PlacedGraphic& placed, Vec2 point, bool isOwnGround = false) {
    constexpr float VEIL_OPACITY = 0.6f;
    const Graphic& graphic = *placed.Graphic;
    const DrawState& state = placed.State;
    return typeid(graphic) != typeid(Graphic) && graphic.Alpha() * (isOwnGround ? 1 : state.Opacity) >= VEIL_OPACITY &&
           state.Clip.Contains(point) && state.ToScreen.Bounds(state.LocalRect).Contains(point) &&
           state.LocalRect.Contains(state.ToScreen.Inverse().Point(point));
}

} // namespace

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
                if (const PlacedGraphic& placed = *std::prev(above); !isOwn(placed) && Hides(placed, point))
                    return placed.Graphic->Node().Path();
        }
    if (!isSeen)
        throw Error(node.Path() + " is out of sight: off the screen, or scrolled out of its view");
    return {};
}

std::string TextOnOneAnother(const Node& words) {
    // Fainter than this, a text that fades out no longer reads through one that is coming in.
    constexpr float LEGIBLE_OPACITY = 0.2f;
    // Of the smaller one's ink: where two only graze each other, both still read.
    constexpr float SHARED_INK = 0.1f;

    struct Inked {
        const vantrel::Text* Text;
        Rect Ink; ///< On the screen.
        size_t Order;
    };
    const std::vector<PlacedGraphic> graphics = GraphicsInDrawOrder(App().Scene().Root());
    // Where something opaque is drawn between the two, over the middle of what they share, the lower one is hidden:
    // so it is under the ground of the words, such as a bubble's body, as they come in.
    const auto isHiddenBetween = [&](const Inked& below, size_t above, Vec2 point) {
        const bool isAboveWatched = graphics[above].Graphic->Node().IsWithin(words);
        for (size_t order = below.Order + 1; order < above; ++order) {
            const PlacedGraphic& between = graphics[order];
            if (!dynamic_cast<const Text*>(between.Graphic) &&
                Hides(between, point, isAboveWatched && between.Graphic->Node().IsWithin(words)))
                return true;
        }
        return false;
    };
    std::vector<Inked> drawn;
    for (size_t order = 0; order < graphics.size(); ++order) {
        const auto* text = dynamic_cast<const Text*>(graphics[order].Graphic);
        const DrawState& state = graphics[order].State;
        if (!text || text->Value().empty() || text->Alpha() * state.Opacity < LEGIBLE_OPACITY)
            continue;
        const Rect& ink = text->Layout().InkBounds;
        const Rect onScreen =
            Intersection(state.ToScreen.Bounds({state.LocalRect.Min + ink.Min, ink.Size}), state.Clip);
        const float area = onScreen.Size.X * onScreen.Size.Y;
        if (area <= 0)
            continue;
        for (const Inked& below : drawn) {
            if (!text->Node().IsWithin(words) && !below.Text->Node().IsWithin(words))
                continue;
            const Rect shared = Intersection(onScreen, below.Ink);
            const float smaller = std::min(area, below.Ink.Size.X * below.Ink.Size.Y);
            if (shared.Size.X * shared.Size.Y > SHARED_INK * smaller &&
                !isHiddenBetween(below, order, shared.Min + shared.Size * 0.5f))
                return fmt::format("\"{}\" ({}) over \"{}\" ({})", text->PlainText(), text->Node().Path(),
                                   below.Text->PlainText(), below.Text->Node().Path());
        }
        drawn.push_back({text, onScreen, order});
    }
    return {};
}

} // namespace vantrel
