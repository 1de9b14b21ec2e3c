/*
 * Declares the tab bar, which gives each tab its slot and passes a tab's choice on to its
 * listeners.
 */
#pragma once

#include "world/productmenu/ProductMenuTabMenuItem.h"

namespace vantrel {

class ZToggleGroup;

struct ProductMenuTabMenuModel : ZModel<> {};

/// The product menu's tabs, one for each factory slot.
class ProductMenuTabMenuView final : public ZControllerView<ProductMenuTabMenuModel> {
public:
    Event<ProductMenuTabMenuSelectedTabChangedEventArgs> OnSelectedTabChangedEvent;

    void Bind(Binder& scene) override;
    void RefreshContent();

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnSelectedTabChanged(const ProductMenuTabMenuSelectedTabChangedEventArgs& e);

    // The place in the list is the tab's factory slot and its toggle's index.
    std::vector<Ref<ProductMenuTabMenuItem>> _menuItemList;
    Ref<ZToggleGroup> _toggleGroup;
};

} // namespace vantrel
