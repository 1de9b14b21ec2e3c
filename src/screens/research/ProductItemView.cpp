/*
 * Draws one product level by switching scene nodes on and off; the caller works out the level's
 * state and passes it in.
 */
#include "screens/research/ProductItemView.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "screens/research/ResearchScreens.h"

namespace vantrel {

REGISTER_COMPONENT(ProductItemView);

void ProductItemView::Bind(Binder& scene) {
    scene("ImgProduct", _imgProduct)("Finished", _goFinished)("CheckMark", _goCheckMark);
    scene("Researching", _goResearching)("Locked", _goLocked);
}

void ProductItemView::SetProductImage(const ProductDbo& product, int level) {
    _imgProduct->SetSprite(ResearchScreens::ProductSprite(product, level));
}

// Sets all four nodes on each call, so nothing of an earlier state stays visible. Finished turns
// on two of them.
void ProductItemView::SetResearchState(ProductMenuResearchState state) {
    using enum ProductMenuResearchState;
    _goFinished->SetActive(state == Finished);
    _goCheckMark->SetActive(state == Finished);
    _goResearching->SetActive(state == Researching);
    _goLocked->SetActive(state == Locked);
}

} // namespace vantrel
