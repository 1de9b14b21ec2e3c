/*
 * Ties a section of the store's list to its tab button, so both appear and disappear together.
 */
#include "monetization/store/menu/StoreSectionView.h"

#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"

namespace vantrel {

REGISTER_COMPONENT(StoreSectionView);

void StoreSectionView::Bind(Binder& scene) {
    std::string tab;
    // Value fills tab before the later calls in the chain read it.
    scene.Value("tab", tab)("Items", ItemContainer)(tab, BtnSection)(tab + "/Highlight", Highlight);
}

void StoreSectionView::SetShown(bool isShown) {
    Node().SetActive(isShown);
    BtnSection->Node().SetActive(isShown);
}

float StoreSectionView::Height() const {
    return Node().IsActiveSelf() ? Node().Size().Y : 0;
}

} // namespace vantrel
