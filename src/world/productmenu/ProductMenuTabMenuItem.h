#pragma once

#include "framework/mvc/ZController.h"
#include "framework/mvc/ZModel.h"

namespace vantrel {

class Text;
class ZToggleButton;

struct ProductMenuTabMenuItemModel : ZModel<> {
    int FactorySlotIndex = 0;
};

struct ProductMenuTabMenuSelectedTabChangedEventArgs {
    int FactorySlotIndex = 0;
};

/// A factory's tab in the product menu.
class ProductMenuTabMenuItem final : public ZControllerView<ProductMenuTabMenuItemModel> {
public:
    Event<ProductMenuTabMenuSelectedTabChangedEventArgs> OnProductMenuSelectedTabChangedEvent;

    void Bind(Binder& scene) override;
    /// Whether the factory has a product to show.
    bool AllowSelect() const;
    void RefreshContent();

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnBtnSelectToggle();

    Ref<ZToggleButton> _btnSelect;
    Ref<vantrel::Node> _imgDisable; ///< Takes the taps of a tab that cannot be selected.
    Ref<Text> _txtTitle;
};

} // namespace vantrel
