/*
 * Shows the total of all prestige levels and a button that asks for the menu to be hidden. The
 * button only raises an event with the menu's id; the node goes inactive when the view is ended.
 * The total is worked out from the model at each call, so it can be set only between begin and
 * end.
 */
#include "world/prestige/PrestigeMenuView.h"

#include "data/line/PrestigeDbo.h"
#include "engine/render/Text.h"
#include "framework/log/ZEventExtension.h"
#include "framework/util/ZExtensions.h"
#include "framework/widgets/ZButton.h"

namespace vantrel {

REGISTER_COMPONENT(PrestigeMenuView);

// Levels of 2, 0 and 3 give 5, and an empty list gives 0.
int PrestigeMenuModel::GetTotalPrestigeCount() const {
    int total = 0;
    for (const Shared<PrestigeDbo>& prestige : PrestigeDboList)
        total += prestige->CurrentPrestigeLevel;
    return total;
}

void PrestigeMenuView::Bind(Binder& scene) {
    scene("Content", _parent)("BtnHide", _btnHide)("Total/TxtAmount", _txtTotalPrestigeCount);
}

void PrestigeMenuView::OnBegin() {
    Node().SetActive(true);
    _btnHide->AddOnClickListener(this, &PrestigeMenuView::OnBtnHideClick);
    SetTotalPrestigeCount();
}

void PrestigeMenuView::OnEnd() {
    _btnHide->RemoveOnClickListener();
    ZExtensions::Clear(*_parent);
    Node().SetActive(false);
    _model = nullptr;
}

void PrestigeMenuView::SetTotalPrestigeCount() {
    _txtTotalPrestigeCount->SetText(std::to_string(_model->GetTotalPrestigeCount()));
}

void PrestigeMenuView::OnBtnHideClick() {
    ZEventExtension::Raise(OnPrestigeMenuHideEvent, this, {.MenuId = GameMenuId::Prestige});
}

} // namespace vantrel
