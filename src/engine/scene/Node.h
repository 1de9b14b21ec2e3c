#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

/// A named rectangle in the scene's tree. It owns its children and its components; hold a Ref to it.
///
/// Lengths are design units, y is up, and a node's own space has its origin at the pivot. The anchors are shares of the
/// parent's rectangle: where they lie apart the node stretches with its parent, and SizeDelta is added to that.
class Node final : public Object {
public:
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the tree down to this node, for messages.
    std::string Path() const;

    // The tree. Later siblings are drawn over earlier ones.

    Node* Parent() const { return _parent; }
    /// Do not add or move children while walking this.
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    Node& AddChild(std::string name, bool active = true);
    /// Moves the node to the end of another's children, keeping its local placement or its place on the screen.
    void SetParent(Node& parent, bool keepWorldPosition = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount() - 1); }
    bool IsWithin(const Node& ancestor) const;
    /// The nearest descendant with that name, or at a path of names that may skip levels ("Popup/BtnHide").
    Node* Find(std::string_view path, bool activeOnly = false) const;

    /// A copy of how this subtree looks now, without its behaviour.
    Node& Clone(Node& parent, bool active = true) const;
    /// Takes effect at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return _isDestroyed; }

    void SetActive(bool active);
    bool IsActiveSelf() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }

    // Components. The getters give null when there is none.

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T, class... Arguments>
    T& AddComponent(Arguments&&... arguments) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    /// On this node or the nearest above it.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

    /// On this node and all below it, active or not, in drawing order.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() {
        std::vector<Ref<T>> found;
        Visit([&](Node& node) {
            if (T* component = node.GetComponent<T>())
                found.emplace_back(component);
        });
        return found;
    }

    /// Calls for this node and all below it, in drawing order.
    void Visit(const std::function<void(Node&)>& visitor);

    /// The highest place in the drawing order that a component on this node or below it gives, active or not; none
    /// where none gives one. Kept until the subtree's nodes or components change.
    std::optional<int> MostGivenDrawOrder() const;
    /// For a component whose given order changes.
    void ForgetOrders();

    // Placement.

    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 Pivot{0.5f, 0.5f};
    Vec2 AnchoredPosition; ///< Of the pivot, from the anchors.
    Vec2 SizeDelta;
    Vec2 Scale{1, 1};
    float Rotation = 0; ///< Degrees, anticlockwise.

    Vec2 Size() const;
    void SetSize(Vec2 size) { SizeDelta += size - Size(); }
    /// The rectangle in the node's own space.
    Rect LocalRect() const { return RectOfSize(Size()); }
    /// Of the pivot, in the parent's space.
    Vec2 LocalPosition() const { return PositionIn(ParentRect()); }
    void SetLocalPosition(Vec2 position);
    /// Of the pivot, on the screen.
    Vec2 WorldPosition() const { return WorldTransform().Origin; }
    void SetWorldPosition(Vec2 position);
    float WorldRotation() const { return _parent ? _parent->WorldRotation() + Rotation : Rotation; }
    Transform WorldTransform() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners() const;
    Rect WorldBounds() const { return WorldTransform().Bounds(LocalRect()); }

    /// For those who walk down the tree and know the parent's rectangle already.
    Rect RectIn(const Rect& parent) const { return RectOfSize(parent.Size * (AnchorMax - AnchorMin) + SizeDelta); }
    Vec2 PositionIn(const Rect& parent) const { return AnchorPoint(parent) + AnchoredPosition; }
    Transform TransformIn(const Rect& parent) const { return Transform::From(PositionIn(parent), Rotation, Scale); }

private:
    friend class Scene;

    explicit Node(std::string name) : _name(std::move(name)) {}

    Rect RectOfSize(Vec2 size) const { return {-(size * Pivot), size}; }
    Rect ParentRect() const { return _parent ? _parent->LocalRect() : Rect{}; }
    Vec2 AnchorPoint(const Rect& parent) const { return parent.At(AnchorMin + (AnchorMax - AnchorMin) * Pivot); }
    std::unique_ptr<Node> Detach();
    void SyncActivity();
    void MarkActivity(bool parentIsActive, std::vector<Component*>& affected);

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Node>> _children;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    /// Whether `MostGivenDrawOrder` is known: where it is, it is of every node below too.
    mutable bool _knowsGivenDrawOrders = false;
    mutable std::optional<int> _mostGivenDrawOrder;
    bool _isDestroyed = false;
    bool _survivesLoads = false;
};

} // namespace vantrel
