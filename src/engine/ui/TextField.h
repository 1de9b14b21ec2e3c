#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Control.h"

namespace vantrel {

class Text;

/// One line that the player types into. It draws it, with tags off, in the text "Text", which its parent clips, and
/// shows the node "Placeholder", if there is one, while it is empty.
class TextField final : public Control, public KeyboardHandler {
public:
    Event<std::string> OnValueChanged;
    /// The player pressed Enter.
    Event<std::string> OnSubmit;

    int CharacterLimit = 0; ///< 0 is none.
    bool IsSecret = false;  ///< Draws an asterisk for each character.

    void Bind(Binder& scene) override;

    const std::string& Text() const { return _value; }
    void SetText(std::string_view text);
    bool IsFocused() const { return Input::Instance().Focus() == this; }
    void Focus();

    void OnPointerDown(PointerEvent& pointer) override;
    void OnKey(Key key) override;
    void OnText(std::string_view text) override;
    void OnFocusLost() override { Draw(); }

private:
    void OnEnable() override { Draw(); }
    void OnDisable() override;
    /// Puts text, as much as the limit allows, in place of the bytes from `begin` to `end`.
    void Replace(size_t begin, size_t end, std::string_view text);
    void MoveCaret(size_t place);
    size_t Before(size_t place) const;
    size_t After(size_t place) const;
    float WidthUpTo(size_t place) const;
    /// What is drawn for the text before a place.
    std::string ShownUpTo(size_t place) const;
    void Draw();
    Routine Blink();

    Ref<vantrel::Text> _label;
    Ref<vantrel::Node> _placeholder;
    Ref<vantrel::Node> _caretNode;
    Scheduled _blinking;
    std::string _value;
    size_t _caret = 0; ///< In bytes.
    float _labelX = 0; ///< Where the label lies while the caret is in view.
};

} // namespace vantrel
