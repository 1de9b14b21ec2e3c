/*
 * Shows one menu button as selected, unselected or locked through its animation, label size,
 * greying and tooltip. The selected state is remembered, so that it can be shown again when the
 * node is enabled.
 */
#include "shell/menubar/GameMenuItem.h"

#include "engine/animation/Animator.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZToggleButton.h"
#include "ui/tooltips/TooltipInvokerComponent.h"

namespace vantrel {

REGISTER_COMPONENT(GameMenuItem);

namespace {

constexpr std::string_view ANIMATION_STATE_UP = "Up";
constexpr std::string_view ANIMATION_STATE_DOWN = "Down";
constexpr float SELECTED_ITEM_TEXT_SIZE = 29.5f;

} // namespace

void GameMenuItem::Bind(Binder& scene) {
    scene(".", Btn)(".", _animator)("Label", _txtLabel)("Look", _look)("ImgLock", _imgLock);
    scene("TooltipInvoker", TooltipInvoker);
    // Read here, before any selection enlarges the label, because UnSelect returns to this size.
    _initialTextSize = _txtLabel->Style().FontSize;
}

void GameMenuItem::OnEnable() {
    // The view hides and shows its items as the tutorial advances, so a selected item is raised
    // again when it comes back.
    if (_isSelected)
        _animator->Play(ANIMATION_STATE_UP);
}

void GameMenuItem::Select() {
    _isSelected = true;
    _animator->Play(ANIMATION_STATE_UP);
    _txtLabel->EditStyle().FontSize = SELECTED_ITEM_TEXT_SIZE;
}

void GameMenuItem::UnSelect() {
    // The view unselects all its items before each selection, so without this check those already
    // down would replay their clip.
    if (!std::exchange(_isSelected, false))
        return;
    _animator->Play(ANIMATION_STATE_DOWN);
    _txtLabel->EditStyle().FontSize = _initialTextSize;
}

void GameMenuItem::SetLocked(bool locked) {
    Btn->SetInteractible(!locked);
    _imgLock->SetActive(locked);
    _look->IsGrey = locked;
    // The info button covers the whole item.
    TooltipInvoker->SetDisable(!locked);
}

void GameMenuItem::RetireTooltip() {
    // The check includes the parents, so the call changes nothing while the item is hidden.
    if (!TooltipInvoker->Node().IsActiveInHierarchy())
        return;
    TooltipInvoker->SetDisable(true);
    // SetLocked only switches the invoker on or off and never activates its node, which is why
    // this lasts.
    TooltipInvoker->Node().SetActive(false);
}

} // namespace vantrel
