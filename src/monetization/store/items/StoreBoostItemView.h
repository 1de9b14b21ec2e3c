/*
 * Adds a booster's face and a name to the common item view, which supplies the Dbo and the price
 * text.
 */
#pragma once

#include "monetization/store/items/StoreItemFaces.h"
#include "monetization/store/items/StoreItemViewBase.h"

namespace vantrel {

/// A booster for sale.
class StoreBoostItemView final : public StoreItemViewBase {
public:
    void Bind(Binder& scene) override;

private:
    void OnInit() override;

    BoosterFace _face;
    Ref<Text> _txtName;
};

} // namespace vantrel
