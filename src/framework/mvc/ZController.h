#pragma once

#include "framework/mvc/ZView.h"

namespace vantrel {

/// A model and the view that draws it, as both kinds of controller hold them.
template <class TModel, class TView>
class ZModelAndView : public ZMvcPart {
public:
    const Shared<TModel>& Model() const { return _model; }
    const Ref<TView>& View() const { return _view; }

    /// The controller first, then its view.
    void Refresh() final {
        OnRefresh();
        _view->Refresh();
    }

protected:
    void GiveModel(Shared<TModel> model) {
        _model = std::move(model);
        _view->SetModel(_model);
    }

    Shared<TModel> _model;
    Ref<TView> _view;
};

/// A controller that its owner holds, over a view in the scene.
template <class TModel, class TView>
class ZController : public Object, public ZModelAndView<TModel, TView> {
public:
    void Init(Shared<TModel> model, Ref<TView> view) {
        this->_view = std::move(view);
        ChangeModel(std::move(model));
    }

    void ChangeModel(Shared<TModel> model) { this->GiveModel(std::move(model)); }
};

/// A controller in the same template as its view: on the same node, or on the one that `view="Name"` names.
template <class TModel, class TView>
class ZControllerBehaviour : public Component, public ZModelAndView<TModel, TView> {
public:
    void BindBase(Binder& scene) final {
        std::string view = ".";
        scene.Value("view", view)(view, this->_view);
    }

    void SetModel(Shared<TModel> model) { this->GiveModel(std::move(model)); }
};

/// A controller that is its own view.
template <class TModel>
class ZControllerView : public Component, public ZMvcPart {
public:
    const Shared<TModel>& Model() const { return _model; }
    void SetModel(Shared<TModel> model) { _model = std::move(model); }

protected:
    Shared<TModel> _model;
};

} // namespace vantrel
