/*
 * Edits one line of UTF-8 text and keeps the caret as a byte offset, at the start of a character
 * or at the end. Typing, pasting, deleting and SetText all go through Replace, which applies the
 * limit, moves the caret and raises the event. Draw brings the label, the placeholder and the
 * caret in line with that state and restarts the blinking; it also runs when the focus changes.
 */
#include "engine/ui/TextField.h"

#include "engine/input/Device.h"
#include "engine/render/Image.h"
#include "engine/render/Mask.h"
#include "engine/render/Text.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_WIDGET(TextField, "field");

namespace {

constexpr float CARET_WIDTH = 4;
constexpr float BLINK_SECONDS = 0.5f;

bool StartsCharacter(char byte) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character: of C3 A9, only C3 starts one.
    return (byte & 0xC0) != 0x80;
}

} // namespace

void TextField::Bind(Binder& scene) {
    Control::Bind(scene);
    scene("Text", _label).Optional("Placeholder", _placeholder).Value("limit", CharacterLimit);
    scene.Value("secret", IsSecret);
    TextStyle& style = _label->EditStyle();
    style.ReadsTags = style.Wraps = style.Shrinks = false;
    style.Align = TextAlign::Left;
    _labelX = _label->Node().AnchoredPosition.X;
    _label->Node().Parent()->AddComponent<Mask>();

    _caretNode = _label->Node().AddChild("Caret", false);
    _caretNode->AnchorMin = _caretNode->AnchorMax = {0, 0.5f};
    _caretNode->SizeDelta = {CARET_WIDTH, style.FontSize * 1.1f};
    Image& caret = _caretNode->AddComponent<Image>();
    caret.Type = ImageType::Solid;
    caret.Color = _label->Color;
    // Comes last, since drawing needs the caret node and the limit must be known.
    SetText(_label->Value());
}

void TextField::SetText(std::string_view text) {
    Replace(0, _value.size(), text);
}

void TextField::Focus() {
    Input::Instance().SetFocus(this);
    Draw();
}

void TextField::OnPointerDown(PointerEvent& pointer) {
    if (!IsInteractable())
        return;
    // Measured from the label's left edge. The widths before and after a character add up to twice
    // its middle, hence the doubled x: one from 10 to 20 is passed at 16, as 30 < 32.
    const float x = pointer.PositionIn(_label->Node()).X - _label->Node().LocalRect().Min.X;
    // The caret passes each character whose middle lies before the pointer.
    for (_caret = 0; _caret < _value.size() && WidthUpTo(_caret) + WidthUpTo(After(_caret)) < 2 * x;)
        _caret = After(_caret);
    Focus();
}

void TextField::OnKey(Key key) {
    switch (key) {
    case Key::Backspace: return Replace(Before(_caret), _caret, {});
    case Key::Delete: return Replace(_caret, After(_caret), {});
    case Key::Paste: return OnText(Device::Instance().Clipboard());
    case Key::Enter: return OnSubmit(std::string(_value));
    case Key::Escape: return Input::Instance().SetFocus(nullptr);
    case Key::Left: return MoveCaret(Before(_caret));
    case Key::Right: return MoveCaret(After(_caret));
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(_value.size());
    default: return;
    }
}

void TextField::OnText(std::string_view text) {
    if (IsInteractable())
        Replace(_caret, _caret, text);
}

void TextField::OnDisable() {
    if (IsFocused())
        Input::Instance().SetFocus(nullptr);
}

void TextField::Replace(size_t begin, size_t end, std::string_view text) {
    std::string head = _value.substr(0, begin);
    const std::string tail = _value.substr(end);
    auto count = std::ranges::count_if(head + tail, StartsCharacter);
    for (const char byte : text) {
        // Checked only where a character starts, so that the limit never cuts one in half.
        if (StartsCharacter(byte) && CharacterLimit > 0 && ++count > CharacterLimit)
            break;
        // Line breaks and tabs become spaces. The cast matters where char is signed: bytes from
        // 0x80 on would be negative and turn into spaces too.
        head += static_cast<unsigned char>(byte) < ' ' ? ' ' : byte;
    }

    // Replaced only now, as the new text may be a view into _value itself.
    const std::string old = std::exchange(_value, head + tail);
    MoveCaret(head.size());
    if (_value != old)
        OnValueChanged(std::string(_value));
}

void TextField::MoveCaret(size_t place) {
    _caret = place;
    Draw();
}

size_t TextField::Before(size_t place) const {
    while (place > 0 && !StartsCharacter(_value[--place])) {
    }
    return place;
}

size_t TextField::After(size_t place) const {
    // At the end the string yields its closing zero, which counts as a start and stops the loop.
    while (place < _value.size() && !StartsCharacter(_value[++place])) {
    }
    return place;
}

float TextField::WidthUpTo(size_t place) const {
    return LayOutText(ShownUpTo(place), _label->Style(), _label->Node().Size()).End.X;
}

std::string TextField::ShownUpTo(size_t place) const {
    const std::string text = _value.substr(0, place);
    return IsSecret ? std::string(static_cast<size_t>(std::ranges::count_if(text, StartsCharacter)), '*') : text;
}

void TextField::Draw() {
    const bool hasCaret = IsFocused() && IsActiveAndEnabled();
    _label->SetText(ShownUpTo(_value.size()));
    if (_placeholder)
        _placeholder->SetActive(_value.empty());

    // The text slides no further than it must to keep the caret in view.
    vantrel::Node& label = _label->Node();
    const float caretX = hasCaret ? WidthUpTo(_caret) : 0;
    const float room = std::max(label.Size().X - CARET_WIDTH, 0.0f);
    // With room for 200 and the caret at 260, a label at rest slides by 60.
    const float slid = std::clamp(_labelX - label.AnchoredPosition.X, caretX - room, caretX);
    // Keeps the text's end from leaving a gap at the right after a deletion. Without a caret it is
    // 0, and the label returns to _labelX.
    const float overflow = hasCaret ? WidthUpTo(_value.size()) - room : 0;
    label.AnchoredPosition.X = _labelX - std::max(std::min(slid, overflow), 0.0f);

    _blinking.Stop();
    _caretNode->AnchoredPosition.X = caretX + CARET_WIDTH / 2;
    _caretNode->SetActive(hasCaret);
    if (hasCaret)
        _blinking = StartRoutine(Blink());
}

Routine TextField::Blink() {
    for (;;) {
        // The wait comes first, so the caret stays visible for half a second after each move.
        co_await Seconds(BLINK_SECONDS);
        _caretNode->SetActive(!_caretNode->IsActiveSelf());
    }
}

} // namespace vantrel
