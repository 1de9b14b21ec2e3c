/*
 * Keeps the tree of nodes: who owns whom, what is active, which drawing orders are given, and
 * where each node lies. Changes to the tree forget the cached orders from the changed node
 * upwards. Changes of activity first mark the whole subtree and then tell the affected components.
 * Placement is not cached: sizes and transforms are worked out through the parents on every call.
 */
#include "engine/scene/Node.h"

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"

namespace vantrel {

Node::~Node() = default;

std::string Node::Path() const {
    // The top node appears only in its own path: a Button in a Menu below Screen gives
    // "Menu/Button".
    return _parent && _parent->_parent ? _parent->Path() + '/' + _name : _name;
}

Node& Node::AddChild(std::string name, bool active) {
    // The new node knows no orders yet, so none above it may claim to, or a later ForgetOrders
    // would stop too early.
    ForgetOrders();
    Node& child = *_children.emplace_back(new Node(std::move(name)));
    child._parent = this;
    child._isActive = active;
    child._isActiveInHierarchy = active && _isActiveInHierarchy;
    return child;
}

void Node::SetParent(Node& parent, bool keepWorldPosition) {
    // IsWithin counts the node itself, so it cannot become its own parent either.
    if (parent.IsWithin(*this))
        throw Error(Path() + " cannot be moved below itself");
    // Has to be read before the move, while the old parent still determines it. Only the pivot's
    // position is kept; rotation and scale combine with those of the new parent.
    const Vec2 position = keepWorldPosition ? WorldPosition() : Vec2{};
    parent.ForgetOrders();
    // Detach finishes before push_back runs, so under the same parent the node simply moves to the
    // end.
    parent._children.push_back(Detach());
    _parent = &parent;
    if (keepWorldPosition)
        SetWorldPosition(position);
    SyncActivity();
}

// Needs a parent. The result is the node's only owner, so dropping it deletes the whole subtree.
// _parent stays set, which SetSiblingIndex relies on.
std::unique_ptr<Node> Node::Detach() {
    _parent->ForgetOrders();
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

int Node::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = Detach();
    auto& siblings = _parent->_children;
    // The index counts the siblings without this node: in A B C, moving A to 1 gives B A C. Values
    // out of range go to the nearest end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path, bool activeOnly) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Goes level by level, so the nearest match comes first. If the rest of the path is not below
    // one match, the search goes on to the next.
    std::vector<const Node*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->_children) {
            if (activeOnly && !child->_isActiveInHierarchy)
                continue;
            if (child->_name == first)
                if (Node* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1), activeOnly))
                    return found;
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

void Node::Visit(const std::function<void(Node&)>& visitor) {
    visitor(*this);
    // The count is read again on each turn, so children that the visitor appends are visited too.
    for (int i = 0; i < ChildCount(); ++i)
        _children[i]->Visit(visitor);
}

Node& Node::Clone(Node& parent, bool active) const {
    if (parent.IsWithin(*this))
        throw Error(Path() + " cannot be cloned into itself");
    Node& copy = parent.AddChild(_name, false);
    copy.AnchorMin = AnchorMin;
    copy.AnchorMax = AnchorMax;
    copy.Pivot = Pivot;
    copy.AnchoredPosition = AnchoredPosition;
    copy.SizeDelta = SizeDelta;
    copy.Scale = Scale;
    copy.Rotation = Rotation;
    for (const auto& component : _components)
        component->CloneTo(copy);
    // Below the inactive copy this sets only the children's own flags; the SetActive that follows
    // at the top wakes them together.
    for (const auto& child : _children)
        child->Clone(copy, child->_isActive);
    copy.SetActive(active);
    return copy;
}

void Node::Destroy() {
    if (!std::exchange(_isDestroyed, true))
        App().Scene().DestroyLater(*this);
}

void Node::SetActive(bool active) {
    _isActive = active;
    SyncActivity();
}

void Node::SyncActivity() {
    // The whole subtree changes before any callback runs, so that none of them sees half of it.
    std::vector<Component*> affected;
    MarkActivity(!_parent || _parent->_isActiveInHierarchy, affected);
    for (Component* component : affected)
        component->SyncActivity();
}

void Node::MarkActivity(bool parentIsActive, std::vector<Component*>& affected) {
    const bool active = parentIsActive && _isActive;
    // No change here means none below either, so the branch can be skipped.
    if (std::exchange(_isActiveInHierarchy, active) == active)
        return;
    for (const auto& component : _components) {
        // Done while marking, so the routines are over before any OnDisable runs.
        if (!active)
            component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : _children)
        child->MarkActivity(active, affected);
}

std::optional<int> Node::MostGivenDrawOrder() const {
    // Every child is asked, even once a high order is found, because a node that knows its orders
    // promises that all below it do.
    if (!std::exchange(_knowsGivenDrawOrders, true)) {
        _mostGivenDrawOrder.reset();
        const auto take = [&](std::optional<int> order) {
            if (order && (!_mostGivenDrawOrder || *order > *_mostGivenDrawOrder))
                _mostGivenDrawOrder = order;
        };
        for (const auto& component : _components)
            take(component->GivenDrawOrder());
        for (const auto& child : _children)
            take(child->MostGivenDrawOrder());
    }
    return _mostGivenDrawOrder;
}

void Node::ForgetOrders() {
    // Where a node knows them, every node below it does.
    for (const Node* node = this; node && node->_knowsGivenDrawOrders; node = node->_parent)
        node->_knowsGivenDrawOrders = false;
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
    ForgetOrders();
    Component& added = *_components.emplace_back(std::move(component));
    added._node = this;
    // Needs _node to be set. On an active node, Awake and OnEnable run before AddComponent
    // returns.
    added.SyncActivity();
    return added;
}

Vec2 Node::Size() const {
    // Equal anchors cancel the parent's size, which saves the walk up. Otherwise it counts:
    // anchors {0, 0} and {1, 0}, a parent 200 wide and SizeDelta {-20, 50} give 180 by 50.
    return AnchorMin == AnchorMax ? SizeDelta : RectIn(ParentRect()).Size;
}

void Node::SetLocalPosition(Vec2 position) {
    AnchoredPosition = position - AnchorPoint(ParentRect());
}

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->WorldTransform().Inverse().Point(position) : position);
}

Transform Node::WorldTransform() const {
    const Transform local = TransformIn(ParentRect());
    return _parent ? _parent->WorldTransform() * local : local;
}

std::array<Vec2, 4> Node::WorldCorners() const {
    const Transform world = WorldTransform();
    const Rect rect = LocalRect();
    return {world.Point(rect.Min), world.Point(rect.At({0, 1})), world.Point(rect.Max()), world.Point(rect.At({1, 0}))};
}

} // namespace vantrel
