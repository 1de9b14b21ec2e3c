/*
 * Builds models, controllers and views by type. A view or a controller behaviour comes from a
 * named template: one of the private Create functions makes the node, and Take finds the wanted
 * component on it. For a plain controller, the model and the view must exist first, since
 * CreateController ties the two together. Models and plain controllers come back shared, while
 * views and controller behaviours are references to components on their nodes.
 */
#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

namespace vantrel {

class ZResourceService;
struct Element;

/// Makes the parts of a triple, and begins none of them. What cannot be made throws and leaves nothing behind.
class ZMvcFactory {
public:
    explicit ZMvcFactory(ZResourceService& resourceService);

    template <class TModel>
    Shared<TModel> CreateModel(Shared<typename TModel::DboType> dbo = {}) const {
        Shared<TModel> model = Share<TModel>();
        // Called even for an empty dbo, so a derived model's OnSetDbo runs here and must cope with
        // null.
        model->SetDbo(std::move(dbo));
        return model;
    }

    template <class TController, class TModel, class TView>
    Shared<TController> CreateController(const Shared<TModel>& model, TView&& view) const {
        Shared<TController> controller = Share<TController>();
        // ZController's Init stores the view before the model, because giving the model also
        // passes it on to the view.
        controller->Init(model, view);
        return controller;
    }

    template <class TController, class TModel>
    TController& CreateControllerBehaviour(std::string_view name, const Shared<TModel>& model, Node& parent) const {
        auto& controller = Take<TController>(Create(name, parent));
        // In a ZControllerBehaviour this hands the model to the view too, so the view must already
        // be bound when Create returns.
        controller.SetModel(model);
        return controller;
    }

    /// Directly below the scene's root.
    template <class TView>
    TView& CreateView(std::string_view viewName) const {
        return CreateView<TView>(viewName, Root());
    }

    template <class TView>
    TView& CreateView(std::string_view viewName, Node& parent) const {
        return Take<TView>(Create(viewName, parent));
    }

    /// Upright, at a place on the screen.
    template <class TView>
    TView& CreateView(std::string_view viewName, Vec2 position, Node& parent) const {
        return Take<TView>(CreateAt(viewName, position, parent));
    }

    /// From an asset group.
    template <class TView>
    TView& CreateView(std::string_view viewName, std::string_view mainKey, Node& parent) const {
        return Take<TView>(CreateFromGroup(viewName, mainKey, parent));
    }

private:
    template <class T>
    static T& Take(Node& node) {
        T* component = node.GetComponent<T>();
        // Discard destroys the node and never returns, so the dereference below always has a
        // component.
        if (!component)
            Discard(node, typeid(T));
        return *component;
    }

    static Node& Root();
    Node& Create(std::string_view name, Node& parent) const;
    Node& CreateAt(std::string_view name, Vec2 position, Node& parent) const;
    Node& CreateFromGroup(std::string_view name, std::string_view mainKey, Node& parent) const;
    [[noreturn]] static void Discard(Node& node, const std::type_info& missing);

    Ref<ZResourceService> _resourceService;
};

} // namespace vantrel
