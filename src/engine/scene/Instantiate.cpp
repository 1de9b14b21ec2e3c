/*
 * Turns a template element into a live subtree. Instantiate adds an inactive node, Builder creates
 * the nodes and components below it and then binds them, and CheckAllRead refuses whatever was
 * left unread. Only after that is the node activated, so no component wakes half linked. If a step
 * throws, the new node is destroyed and the exception goes on to the caller.
 */
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"

namespace vantrel {
namespace {

// The value is an index into ANCHORS, so a new name needs its pair at the same position there.
NAMED_ENUM(Anchor, Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight, Fill, FillTop,
           FillMiddle, FillBottom, FillLeft, FillCenter, FillRight);

/// The anchors of each Anchor, in its order.
constexpr std::pair<Vec2, Vec2> ANCHORS[] = {
    {{0.5f, 0.5f}, {0.5f, 0.5f}},
    {{0.5f, 1}, {0.5f, 1}},
    {{0.5f, 0}, {0.5f, 0}},
    {{0, 0.5f}, {0, 0.5f}},
    {{1, 0.5f}, {1, 0.5f}},
    {{0, 1}, {0, 1}},
    {{1, 1}, {1, 1}},
    {{0, 0}, {0, 0}},
    {{1, 0}, {1, 0}},
    {{0, 0}, {1, 1}},
    {{0, 1}, {1, 1}},
    {{0, 0.5f}, {1, 0.5f}},
    {{0, 0}, {1, 0}},
    {{0, 0}, {0, 1}},
    {{0.5f, 0}, {0.5f, 1}},
    {{1, 0}, {1, 1}},
};

/// Takes margins of "all", "x y" or "left top right bottom" off a stretched node.
void Inset(Node& node, const Element& element) {
    const auto margins = element.Get<std::vector<float>>("inset");
    if (margins.size() != 1 && margins.size() != 2 && margins.size() != 4)
        element.Find("inset")->Fail("expected one, two or four numbers");
    // The index wraps round the list. For "10 20", sides 0 and 2 are 10 while 1 and 3 are 20; a
    // single number serves all four.
    const auto side = [&](size_t index) { return margins[index % margins.size()]; };
    const Vec2 low{side(0), side(3)};
    const Vec2 high{side(2), side(1)};
    node.SizeDelta -= low + high;
    // Shrinking happens about the pivot, so it has to shift for each edge to keep its own margin.
    // With pivot 0.5, left 10 and right 30, x moves by 10 - 40 * 0.5 = -10.
    node.AnchoredPosition += low - (low + high) * node.Pivot;
}

void Place(Node& node, const Element& element) {
    Anchor anchor = Anchor::Center;
    element.Value("anchor", anchor);
    std::tie(node.AnchorMin, node.AnchorMax) = ANCHORS[static_cast<size_t>(anchor)];
    // Halfway between the anchors: TopLeft gives {0, 1} and FillTop gives {0.5, 1}.
    node.Pivot = Lerp(node.AnchorMin, node.AnchorMax, 0.5f);

    // Read after the named anchor, so each of these can override its part. The pivot does not
    // follow a changed anchor-min or anchor-max.
    element.Value("anchor-min", node.AnchorMin).Value("anchor-max", node.AnchorMax).Value("pivot", node.Pivot);
    element.Value("at", node.AnchoredPosition).Value("size", node.SizeDelta);
    element.Value("scale", node.Scale).Value("rotation", node.Rotation);
    // Comes last, because the margins are added to the size and position read above.
    if (element.Has("inset"))
        Inset(node, element);
}

template <class T>
T ValueOr(const Element& element, std::string_view name, T value) {
    element.Value(name, value);
    return value;
}

/// Builds a template in two passes, so that a component can link to any of its nodes.
class Builder {
public:
    void Build(const Element& element, Node& node) {
        element.IsRead = true;
        Place(node, element);
        // Going down before adding this node's own components is what puts the children first in
        // _unbound. A child with any other tag is left unread here, for a component to fetch as
        // data.
        for (const Element& child : element.Children)
            if (child.Tag == "node" || ComponentType::WithTag(child.Tag))
                Build(child, node.AddChild(ValueOr(child, "name", child.Tag), ValueOr(child, "active", true)));

        if (const ComponentType* widget = ComponentType::WithTag(element.Tag))
            Add(*widget, element, node);
        else if (element.Tag != "node")
            element.Fail(fmt::format("<{}> is not a node", element.Tag));
        for (const std::string& name : ValueOr<std::vector<std::string>>(element, "component", {})) {
            const ComponentType* type = ComponentType::WithName(name);
            if (!type)
                element.Find("component")->Fail("there is no component named " + name);
            Add(*type, element, node);
        }
    }

    /// Children are bound before their parents.
    void Bind() {
        for (const auto& [element, component] : _unbound) {
            Binder binder(*element, component->Node(), *component);
            component->BindBase(binder);
            component->Bind(binder);
        }
    }

private:
    void Add(const ComponentType& type, const Element& element, Node& node) {
        // The top node is still inactive, so adding a component does not wake it yet.
        _unbound.emplace_back(&element, &node.AddComponent(type.Create()));
    }

    std::vector<std::pair<const Element*, Component*>> _unbound;
};

// Has to run after Bind, since that is when components read their attributes.
void CheckAllRead(const Element& element) {
    if (!element.IsRead)
        element.Fail(fmt::format("nothing here reads <{}>", element.Tag));
    for (const Element::Attribute& attribute : element.Attributes)
        if (!attribute.IsRead)
            attribute.Fail("nothing here reads this attribute");
    for (const Element& child : element.Children)
        CheckAllRead(child);
}

} // namespace

Node& Instantiate(const Element& source, Node& parent) {
    // Kept for the end, as the node itself is added inactive whatever the template says.
    const bool active = ValueOr(source, "active", true);
    Node& node = parent.AddChild(source.Get<std::string>("name"), false);
    try {
        Builder builder;
        builder.Build(source, node);
        builder.Bind();
        CheckAllRead(source);
    } catch (...) {
        node.Destroy();
        throw;
    }
    node.SetActive(active);
    return node;
}

Node& Instantiate(std::string_view name, Node& parent) {
    return Instantiate(Templates::Instance().Get(name), parent);
}

} // namespace vantrel
