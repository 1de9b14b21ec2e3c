#pragma once

#include "engine/scene/Element.h"
#include "engine/scene/Node.h"

/// Lets templates name a component: `component="ShortageLamp"`. Goes in its source file, inside the namespace.
#define REGISTER_COMPONENT(Type) static const ::vantrel::ComponentRegistration<Type> REGISTRATION_OF_##Type(#Type)

/// Also gives it a tag of its own: `<image/>` is a node with an Image.
#define REGISTER_WIDGET(Type, tag)                                                                                     \
    static const ::vantrel::ComponentRegistration<Type> REGISTRATION_OF_##Type(#Type, tag)

namespace vantrel {

/// What a component sees of its template in `Bind`. Whatever is missing or malformed fails the load, with file and
/// line.
class Binder {
public:
    Binder(const vantrel::Element& element, Node& node, const Component& component)
        : _element(element), _node(node), _component(component) {}

    /// Links to a node, or to a component on it. The name is that of the nearest descendant, or a path of names;
    /// "." is the component's own node, and each leading "../" starts the search one level up.
    template <class T>
    Binder& operator()(std::string_view name, Ref<T>& link) {
        link = Take<T>(Require(name), name);
        return *this;
    }

    /// Links to every child of the named node, in order, or to a component on each.
    template <class T>
    Binder& operator()(std::string_view name, std::vector<Ref<T>>& links) {
        links.clear();
        for (const auto& child : Require(name).Children())
            links.emplace_back(Take<T>(*child, child->Name()));
        return *this;
    }

    /// Leaves the link empty when the template has no such node or component.
    template <class T>
    Binder& Optional(std::string_view name, Ref<T>& link) {
        Node* node = Find(name);
        link = node ? Pick<T>(*node) : nullptr;
        return *this;
    }

    /// Reads an attribute of the component's element, if it is there.
    template <class T>
    Binder& Value(std::string_view attribute, T& value) {
        _element.Value(attribute, value);
        return *this;
    }

    const vantrel::Element& Element() const { return _element; }

private:
    template <class T>
    static T* Pick(Node& node) {
        if constexpr (std::same_as<T, Node>)
            return &node;
        else
            return node.GetComponent<T>();
    }

    template <class T>
    T* Take(Node& node, std::string_view name) const {
        T* target = Pick<T>(node);
        if (!target)
            FailWithout(typeid(T), name);
        return target;
    }

    Node* Find(std::string_view name) const;
    Node& Require(std::string_view name) const;
    [[noreturn]] void FailWithout(const std::type_info& type, std::string_view name) const;

    const vantrel::Element& _element;
    Node& _node;
    const Component& _component;
};

/// A component class that templates can name. The list is complete before `main` starts.
struct ComponentType {
    std::string_view Name;
    std::string_view Tag;
    std::unique_ptr<Component> (*Create)();

    static void Register(const ComponentType& type);
    static const ComponentType* WithName(std::string_view name);
    static const ComponentType* WithTag(std::string_view tag);
};

template <class T>
struct ComponentRegistration {
    explicit ComponentRegistration(std::string_view name, std::string_view tag = {}) {
        ComponentType::Register({name, tag, [] { return std::unique_ptr<Component>(new T); }});
    }
};

} // namespace vantrel
