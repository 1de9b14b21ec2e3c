/*
 * Runs a tap through an animation and a short delay before the callback. OnClick marks the click
 * as pending and schedules InvokePlay, which calls back and clears the mark.
 */
#include "framework/widgets/ZButton.h"

#include "engine/animation/Animator.h"
#include "engine/core/Console.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"

namespace vantrel {

REGISTER_COMPONENT(ZButton);

void ZButton::BindBase(Binder& scene) {
    scene(".", _btn).Optional(".", _animator).Optional("Label", _buttonText).Value("multi-click", _multiClick);
    scene.Optional("Normal", _containerNormal).Optional("Disabled", _containerDisable);
}

void ZButton::Start() {
    _btn->Transition = ButtonTransition::None;
    // Binding lets the animator be absent, but OnClick plays on it unchecked, so its absence is
    // reported here.
    if (!_animator)
        throw Error("Animator is NULL!");
}

void ZButton::AddOnClickListener(Action callback) {
    // Removing first keeps a single subscription; a second one would run OnClick twice for each
    // tap.
    RemoveOnClickListener();
    _onClickCallback = std::move(callback);
    _btn->OnClick.Add(this, &ZButton::OnClick);
}

void ZButton::RemoveOnClickListener() {
    _onClickCallback = nullptr;
    _btn->OnClick.Remove(this, &ZButton::OnClick);
}

// Stops new taps only: a click already pending still calls back.
void ZButton::SetInteractible(bool value) {
    _btn->Interactable = value;
}

void ZButton::SetDisable(bool value) {
    if (!_containerDisable)
        return;
    _containerDisable->SetActive(value);
    _containerNormal->SetActive(!value);
}

void ZButton::SetText(std::string_view text) {
    _buttonText->SetText(text);
}

void ZButton::OnClick() {
    // While a click is pending, further taps are dropped, unless multi-click is on; then each
    // schedules its own call.
    if (!_btn->Interactable || (_onClick && !_multiClick))
        return;
    _animator->Play(ANIM_CLICK);
    _onClick = true;
    CallAfter(CLICK_DELAY, [this] { InvokePlay(); });
}

// Reads the callback after the delay, so one replaced or removed meanwhile is not called.
void ZButton::InvokePlay() {
    // A copy, since the callback may remove itself; guarded, so that a throw cannot leave the button pending for good.
    if (const Action callback = _onClickCallback)
        Guarded(callback);
    _onClick = false;
}

} // namespace vantrel
