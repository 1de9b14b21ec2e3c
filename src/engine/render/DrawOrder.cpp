#include "engine/render/DrawOrder.h"

#include "engine/core/Prefetch.h"

namespace vantrel {
namespace {

/// What the walk leaves out, and where it notes what it reads.
struct Leaving {
    const Rect* View = nullptr;
    const Cover* Hiding = nullptr;
    const Node* HidingNode = nullptr;
    bool HasPassedCover = false;
    vantrel::Trail* Trail = nullptr;
};

/// Of a component, what the walk reads: whether it is enabled, what it draws and how it changes what it inherits.
constexpr size_t COMPONENT_BYTES_READ = 2 * CACHE_LINE_BYTES;

/// Whether each graphic of a subtree, whose own canvases give it orders no higher than that, would come before the
/// cover: a lower order, or the same and before it in the tree, which is walked in order.
bool LiesUnderCover(const Node& node, const DrawState& state, const Leaving& leaving) {
    const std::optional<int> given = node.MostGivenDrawOrder();
    const int most = given ? std::max(*given, state.SortingOrder) : state.SortingOrder;
    const int cover = leaving.Hiding->SortingOrder;
    return most < cover || (most == cover && !leaving.HasPassedCover && !leaving.HidingNode->IsWithin(node));
}

/// What the walk reads of a node: itself, its components and the lists of both.
void NoteReads(const Node& node, Trail& trail) {
    trail.Note(&node, sizeof(Node));
    const auto& components = node.Components();
    trail.Note(components.data(), components.size() * sizeof(components[0]));
    for (const auto& component : components)
        trail.Note(component.get(), COMPONENT_BYTES_READ);
    trail.Note(node.Children().data(), node.Children().size() * sizeof(node.Children()[0]));
}

/// Without a `view`, all of them; with one, less the subtrees that show nothing there, since a clip only narrows and an
/// opacity only falls further down, and less those that would lie under a cover.
void Collect(const Node& node, DrawState state, std::vector<PlacedGraphic>& graphics, Leaving& leaving) {
    if (leaving.Hiding && LiesUnderCover(node, state, leaving))
        return;
    if (leaving.Trail)
        NoteReads(node, *leaving.Trail);
    // The walk waits on memory far more than it computes, so what it reads next is asked for before it is needed.
    for (const auto& component : node.Components())
        PrefetchLine(component.get());
    state.ToScreen = state.ToScreen * node.TransformIn(state.LocalRect);
    state.LocalRect = node.RectIn(state.LocalRect);

    const size_t first = graphics.size();
    for (const auto& component : node.Components()) {
        Visual* visual = component->IsEnabled() ? component->AsVisual() : nullptr;
        if (!visual)
            continue;
        visual->Apply(state);
        if (Graphic* graphic = visual->AsGraphic()) {
            graphics.push_back({graphic});
            leaving.HasPassedCover |= leaving.Hiding && graphic == leaving.Hiding->Graphic;
        }
    }
    const Rect* view = leaving.View;
    if (view && (state.Opacity <= 0 || Intersection(state.Clip, *view).Size.X <= 0 ||
                 Intersection(state.Clip, *view).Size.Y <= 0)) {
        // Most of a full sector lies in lists scrolled out of sight.
        graphics.resize(first);
        return;
    }
    // A mask or a group holds for its own node's graphic too, whichever of them was added first.
    for (size_t i = first; i < graphics.size(); ++i)
        graphics[i].State = state;

    // Each child is asked for before the first is read.
    for (const auto& child : node.Children())
        Prefetch(child.get(), sizeof(Node));
    for (const auto& child : node.Children())
        if (child->IsActiveSelf())
            Collect(*child, state, graphics, leaving);
}

} // namespace

bool PlacedGraphic::Catches(Vec2 point) const {
    if (!Graphic->CatchesPointers || !State.BlocksPointers || !State.Clip.Contains(point))
        return false;
    // The bounds come first, since a space that is scaled to nothing maps every point into the rectangle.
    return State.ToScreen.Bounds(State.LocalRect).Contains(point) &&
           State.LocalRect.Contains(State.ToScreen.Inverse().Point(point));
}

std::vector<PlacedGraphic> GraphicsInDrawOrder(const Node& top, const std::optional<Rect>& view,
                                               const std::optional<Cover>& cover, Trail* trail) {
    std::vector<PlacedGraphic> graphics;
    if (trail)
        trail->Clear();
    if (!top.IsActiveSelf())
        return graphics;
    const Node* parent = top.Parent();
    Leaving leaving{.View = view ? &*view : nullptr, .Trail = trail};
    if (view && cover) {
        leaving.Hiding = &*cover;
        leaving.HidingNode = &cover->Graphic->Node();
    }
    Collect(top, parent ? DrawState{parent->WorldTransform(), parent->LocalRect()} : DrawState{}, graphics, leaving);

    const auto order = [](const PlacedGraphic& graphic) { return graphic.State.SortingOrder; };
    if (std::ranges::is_sorted(graphics, {}, order))
        return graphics;
    // Sorted as a stable sort would, by order and then place, from small keys, so that each graphic, which is large,
    // moves once.
    std::vector<std::pair<int, std::uint32_t>> keys;
    keys.reserve(graphics.size());
    for (std::uint32_t i = 0; i < graphics.size(); ++i)
        keys.emplace_back(order(graphics[i]), i);
    std::ranges::sort(keys);
    std::vector<PlacedGraphic> sorted;
    sorted.reserve(graphics.size());
    for (const auto& [_, i] : keys)
        sorted.push_back(graphics[i]);
    return sorted;
}

Graphic* GraphicAt(const Node& top, Vec2 point) {
    const std::vector<PlacedGraphic> graphics = GraphicsInDrawOrder(top);
    for (auto placed = graphics.rbegin(); placed != graphics.rend(); ++placed)
        if (placed->Catches(point))
            return placed->Graphic;
    return nullptr;
}

} // namespace vantrel
