/*
 * Shows one factory's tab and reports when it is chosen. A tab can be chosen only if its factory
 * is unlocked and has an unlocked worker; otherwise the disabling image covers it.
 */
#include "world/productmenu/ProductMenuTabMenuItem.h"

#include "data/line/FactoryDataHelper.h"
#include "engine/render/Text.h"
#include "framework/widgets/ZToggleButton.h"

namespace vantrel {

REGISTER_COMPONENT(ProductMenuTabMenuItem);

void ProductMenuTabMenuItem::Bind(Binder& scene) {
    scene(".", _btnSelect)("ImgDisable", _imgDisable)("Label", _txtTitle);
}

void ProductMenuTabMenuItem::OnBegin() {
    Node().SetActive(true);
    // Slots count from 0 and titles from 1, so slot 0 reads "FACTORY #1".
    _txtTitle->SetText(fmt::format("FACTORY #{}", _model->FactorySlotIndex + 1));
    RefreshContent();
    _btnSelect->ZToggleEvent.Add(this, &ProductMenuTabMenuItem::OnBtnSelectToggle);
}

void ProductMenuTabMenuItem::OnEnd() {
    _btnSelect->ZToggleEvent.RemoveAll(this);
    Node().SetActive(false);
    _model = nullptr;
}

bool ProductMenuTabMenuItem::AllowSelect() const {
    const int slot = _model->FactorySlotIndex;
    return FactoryDataHelper::IsUnlocked(slot) && FactoryDataHelper::HasUnlockedWorker(slot);
}

void ProductMenuTabMenuItem::RefreshContent() {
    _imgDisable->SetActive(!AllowSelect());
}

void ProductMenuTabMenuItem::OnBtnSelectToggle() {
    // The toggle event also comes when a tab is switched off, hence the check for Selected. The
    // lock is asked for afresh, as the image shows only the state at the last refresh.
    if (AllowSelect() && _btnSelect->Selected())
        OnProductMenuSelectedTabChangedEvent({_model->FactorySlotIndex});
}

} // namespace vantrel
