#pragma once

#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZView.h"
#include "shell/GameMenuId.h"
#include "world/productmenu/ProductMenuTabMenuItem.h"

namespace vantrel {

class ProductMenuItemView;
class ProductMenuTabMenuView;
class ZButton;
class ZScrollRectExtension;

struct ProductMenuModel : ZModel<> {
    int FactorySlotIndex = 0; ///< Of the factory whose workers are listed.
};

/// A row for each hired worker of one factory, under a tab for each factory.
class ProductMenuView final : public ZView<ProductMenuModel> {
public:
    /// The menu has ended.
    Event<GameMenuHideEventArgs> OnProductMenuHideEvent;
    Event<ProductMenuTabMenuSelectedTabChangedEventArgs> OnSelectedTabChangedEvent;

    void Bind(Binder& scene) override;
    void RefreshContent();

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void ScrollToTop();
    void OnSelectedTabChanged(const ProductMenuTabMenuSelectedTabChangedEventArgs& e);
    void OnBtnHideClick();

    Ref<ProductMenuTabMenuView> _tabMenuView;
    std::vector<Ref<ProductMenuItemView>> _itemViewList; ///< By worker slot.
    Ref<ZButton> _btnHide;
    Ref<ZScrollRectExtension> _list;
    Ref<vantrel::Node> _noWorkersHint;
};

} // namespace vantrel
