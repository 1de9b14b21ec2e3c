#pragma once

#include "framework/mvc/ZController.h"
#include "world/productmenu/ProductMenuView.h"

namespace vantrel {

/// Drives the product menu, which gets a new model at every opening and so starts on the first factory.
class ProductMenuController final : public ZController<ProductMenuModel, ProductMenuView> {
public:
    Event<GameMenuHideEventArgs> OnProductMenuHideEvent;

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void OnSelectedTabChanged(const ProductMenuTabMenuSelectedTabChangedEventArgs& e);
    void OnProductMenuHide(const GameMenuHideEventArgs& e);
};

} // namespace vantrel
