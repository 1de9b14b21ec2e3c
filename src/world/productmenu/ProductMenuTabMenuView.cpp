/*
 * Numbers the tabs by their place in the list, starts them, and keeps the toggle group in step
 * with the chosen tab. A tab reports its slot, OnSelectedTabChanged marks the toggle of the same
 * index, and the event then goes on to this view's listeners. For this the tabs and the toggles
 * have to stand in the same order.
 */
#include "world/productmenu/ProductMenuTabMenuView.h"

#include "framework/widgets/ZToggle.h"
#include "framework/widgets/ZToggleGroup.h"

namespace vantrel {

REGISTER_COMPONENT(ProductMenuTabMenuView);

void ProductMenuTabMenuView::Bind(Binder& scene) {
    scene(".", _menuItemList)(".", _toggleGroup);
}

void ProductMenuTabMenuView::OnBegin() {
    Node().SetActive(true);
    for (int slot = 0; const Ref<ProductMenuTabMenuItem>& tab : _menuItemList) {
        const auto model = Share<ProductMenuTabMenuItemModel>();
        model->FactorySlotIndex = slot++;
        tab->SetModel(model);
        tab->Begin();
        tab->OnProductMenuSelectedTabChangedEvent.Add(this, &ProductMenuTabMenuView::OnSelectedTabChanged);
    }
    // The toggles outlast a journey, and the new sector may have no tab to select.
    for (const Ref<ZToggle>& toggle : _toggleGroup->ToggleList)
        toggle->SetSelected(false, false);
    // If slot 0 cannot be selected, no tab is marked at all. The list must hold a tab, as at(0)
    // throws on an empty one.
    if (_menuItemList.at(0)->AllowSelect())
        _toggleGroup->SetSelectedToggle(0);
}

void ProductMenuTabMenuView::OnEnd() {
    for (const Ref<ProductMenuTabMenuItem>& tab : _menuItemList) {
        tab->OnProductMenuSelectedTabChangedEvent.RemoveAll(this);
        tab->End();
    }
    Node().SetActive(false);
    _model = nullptr;
}

void ProductMenuTabMenuView::RefreshContent() {
    for (const Ref<ProductMenuTabMenuItem>& tab : _menuItemList)
        tab->RefreshContent();
}

void ProductMenuTabMenuView::OnSelectedTabChanged(const ProductMenuTabMenuSelectedTabChangedEventArgs& e) {
    _toggleGroup->SetSelectedToggle(e.FactorySlotIndex);
    OnSelectedTabChangedEvent(e);
}

} // namespace vantrel
