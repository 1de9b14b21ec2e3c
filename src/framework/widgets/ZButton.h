#pragma once

#include "framework/ui/ZControl.h"

namespace vantrel {

class Animator;
class Button;
class Text;

/// A button that bounces when tapped, calls back a moment later, and swallows further taps until then.
/// Its node has a Button and an Animator. It may hold the text "Label", and the looks "Normal" and "Disabled".
class ZButton : public ZControl {
public:
    static constexpr std::string_view ANIM_CLICK = "Button_Click";
    static constexpr double CLICK_DELAY = 0.1; ///< Seconds.

    void BindBase(Binder& scene) final;

    /// Replaces the one callback: a method of `owner`, or a lambda that lives as long as it does.
    template <class Owner, class Function>
    void AddOnClickListener(Owner* owner, Function function) {
        AddOnClickListener(Callback(owner, std::move(function)));
    }

    void AddOnClickListener(Action callback);
    void RemoveOnClickListener();

    void SetInteractible(bool value);
    /// Changes only the look, and only of a button that has a disabled one.
    void SetDisable(bool value);
    void SetText(std::string_view text);
    vantrel::Button& Button() const { return *_btn; }

protected:
    void Start() override;

private:
    void OnClick();
    void InvokePlay();

    Ref<vantrel::Button> _btn;
    Ref<vantrel::Node> _containerNormal;
    Ref<vantrel::Node> _containerDisable;
    Ref<Text> _buttonText;
    Ref<Animator> _animator;
    Action _onClickCallback;
    bool _multiClick = false; ///< Taps count even while one is pending.
    bool _onClick = false;    ///< A click is pending.
};

} // namespace vantrel
