/*
 * Places a node's children in a line or a grid, and writes to them only after something has
 * changed. Refresh takes stock of the present children into _items, fits the node to what Measure
 * returns, lets the subclass's Arrange place the items, and last records what it saw for the next
 * comparison. Measure and Arrange read _items, so they hold good only after TakeStock.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_WIDGET(Row, "row");
REGISTER_WIDGET(Column, "column");
REGISTER_WIDGET(Grid, "grid");
REGISTER_COMPONENT(LayoutItem);

namespace {

/// Three to a row, so that the number gives the place.
NAMED_ENUM(Gravity, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);

bool IsPresent(const Node& child) {
    return child.IsActiveSelf() && !child.IsDestroyed();
}

bool FollowsParent(const Node& child, float Vec2::*axis) {
    return child.AnchorMin.*axis != child.AnchorMax.*axis;
}

} // namespace

void LayoutGroup::Bind(Binder& scene) {
    Gravity gravity = Gravity::Center;
    std::vector<float> padding{0};
    scene.Value("spacing", _spacing).Value("padding", padding).Value("align", gravity).Value("fit", _fit);
    if (padding.size() != 1 && padding.size() != 2 && padding.size() != 4)
        scene.Element().Find("padding")->Fail("expected one, two or four numbers");

    // The order is left, top, right, bottom, and a shorter list repeats: of two numbers, left and
    // right take the first, top and bottom the second.
    const auto side = [&](size_t index) { return padding[index % padding.size()]; };
    _paddingLow = {side(0), side(3)};
    _paddingHigh = {side(2), side(1)};
    // TopRight is 8, which gives row 2 and column 2 and, halved, the shares (1, 1); Left is 3 and
    // gives (0, 0.5).
    const auto [row, column] = std::div(static_cast<int>(gravity), 3);
    _align = Vec2{static_cast<float>(column), static_cast<float>(row)} / 2;
}

Rect LayoutGroup::Space() const {
    const Rect rect = Node().LocalRect();
    return {rect.Min + _paddingLow, rect.Size - _paddingLow - _paddingHigh};
}

void LayoutGroup::Place(const Item& item, const Rect& rect) {
    if (rect.Size != item.Node->Size())
        item.Node->SetSize(rect.Size);
    item.Node->SetLocalPosition(rect.At(item.Node->Pivot));
}

bool LayoutGroup::Refresh() {
    if (!HasChanged())
        return false;
    TakeStock();
    if (_fit != Fit::None) {
        FitTo(_fit, Measure() + _paddingLow + _paddingHigh);
        // The new size may have stretched children that follow the node, so their sizes are read
        // again.
        TakeStock();
    }
    Arrange(Space());

    // Recorded after the writing, so that the layout's own changes do not count as new ones next
    // time.
    _size = Node().Size();
    _seen.clear();
    for (const auto& child : Node().Children())
        _seen.push_back({*child, child->SizeDelta, IsPresent(*child)});
    return true;
}

bool LayoutGroup::HasChanged() const {
    const auto isAsSeen = [](const std::unique_ptr<vantrel::Node>& child, const SeenChild& seen) {
        return seen.Node == child.get() && seen.SizeDelta == child->SizeDelta && seen.IsPresent == IsPresent(*child);
    };
    // An empty _size differs from any size, which is how Forget forces the work. The children's
    // order counts, but their positions are not compared.
    return _size != Node().Size() || !std::ranges::equal(Node().Children(), _seen, isAsSeen);
}

void LayoutGroup::TakeStock() {
    _items.clear();
    for (const auto& child : Node().Children()) {
        const LayoutItem* wishes = child->GetComponent<LayoutItem>();
        if (IsPresent(*child) && !(wishes && wishes->IsIgnored()))
            _items.push_back({*child, child->Size(), wishes ? wishes->Grow() : 0});
    }
}

void LineLayout::Bind(Binder& scene) {
    LayoutGroup::Bind(scene);
    scene.Value("stretch", _stretch);
}

Vec2 LineLayout::Measure() const {
    Vec2 size;
    for (const Item& item : _items) {
        // What takes its size from this node cannot also give it one.
        if (item.Grow == 0 && !FollowsParent(*item.Node, _along))
            size.*_along += item.Size.*_along;
        if (!FollowsParent(*item.Node, _across))
            size.*_across = std::max(size.*_across, item.Size.*_across);
    }
    if (!_items.empty())
        size.*_along += _spacing.*_along * static_cast<float>(_items.size() - 1);
    return size;
}

void LineLayout::Arrange(const Rect& space) {
    float growth = 0;
    for (const Item& item : _items)
        growth += item.Grow;
    Vec2 needed = Measure();
    // Growing items count in the needed length only with their gaps. With 300 to fill and 220
    // needed, 80 are spare, and items that grow by 1 and 3 get 20 and 60.
    const float spare = growth > 0 ? std::max(space.Size.*_along - needed.*_along, 0.0f) : 0;
    needed.*_along += spare;

    const Rect line = Aligned(needed, space);
    float passed = 0;
    for (const Item& item : _items) {
        Vec2 size = item.Size;
        if (item.Grow > 0)
            size.*_along = spare * item.Grow / growth;
        if (_stretch)
            size.*_across = space.Size.*_across;
        Rect rect = Aligned(size, space);
        // Aligned has settled the place across the line. Along it, a row counts up from the left,
        // and a column counts down from the top, less the item's height to reach its lower edge.
        rect.Min.*_along = _along == &Vec2::X ? line.Min.X + passed : line.Max().Y - passed - size.Y;
        Place(item, rect);
        passed += size.*_along + _spacing.*_along;
    }
}

void Grid::Bind(Binder& scene) {
    LayoutGroup::Bind(scene);
    _cell = scene.Element().Get<Vec2>("cell");
    scene.Value("columns", _columns);
    if (_cell.X + _spacing.X <= 0)
        scene.Element().Find("cell")->Fail("a cell needs a width");
}

int Grid::Columns() const {
    // The last column needs no gap after it, so one is added to the width: 320 wide with cells of
    // 100, 10 apart, gives 330 / 110 = 3.
    const int most = _columns > 0 ? _columns : static_cast<int>((Space().Size.X + _spacing.X) / (_cell.X + _spacing.X));
    return std::max(std::min(most, static_cast<int>(_items.size())), 1);
}

Vec2 Grid::Measure() const {
    if (_items.empty())
        return {};
    const int columns = Columns();
    // Rounds up: 7 items in 3 columns take 9 / 3 = 3 rows.
    const int rows = (static_cast<int>(_items.size()) + columns - 1) / columns;
    return (_cell + _spacing) * Vec2{static_cast<float>(columns), static_cast<float>(rows)} - _spacing;
}

void Grid::Arrange(const Rect& space) {
    const Vec2 first = Aligned(Measure(), space).At({0, 1}) - Vec2{0, _cell.Y};
    const int columns = Columns();
    for (int index = 0; const Item& item : _items) {
        const auto [row, column] = std::div(index++, columns);
        Place(item, {first + (_cell + _spacing) * Vec2{static_cast<float>(column), static_cast<float>(-row)}, _cell});
    }
}

void LayoutItem::Bind(Binder& scene) {
    scene.Value("ignore", _isIgnored).Value("grow", _grow);
}

} // namespace vantrel
