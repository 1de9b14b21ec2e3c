/*
 * Holds the model to draw and adds a hook for the sorting order to the verbs of ZMvcPart.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "engine/scene/Binder.h"
#include "framework/mvc/ZMvcPart.h"

namespace vantrel {

/// Draws a model.
template <class TModel>
class ZView : public Component, public ZMvcPart {
public:
    // Stores the model only; nothing is redrawn until Refresh.
    void SetModel(Shared<TModel> model) { _model = std::move(model); }
    void SetSortingOrder() { OnSetSortingOrder(); }

protected:
    virtual void OnSetSortingOrder() {}

    Shared<TModel> _model;
};

} // namespace vantrel
