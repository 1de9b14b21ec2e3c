#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/input/Pointer.h"

namespace vantrel {

/// `Paste` is the system's shortcut for it.
NAMED_ENUM(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Space, Enter, Escape,
           Backspace, Delete, Left, Right, Up, Down, Home, End, F1, Paste);

/// A component that takes the keyboard while it has the focus; see `Input::SetFocus`.
class KeyboardHandler {
public:
    virtual ~KeyboardHandler() = default;

    virtual void OnKey(Key key) = 0;
    virtual void OnText(std::string_view text) = 0;
    virtual void OnFocusLost() = 0;
};

/// Takes what the player does from the host, and hands it to the scene's handlers at the start of the next frame.
class Input final : public Object {
public:
    static constexpr int MOUSE = -1; ///< The mouse's pointer id; fingers count from 0.

    static Input& Instance();

    Input();

    /// Every press, before its handlers and whatever it hits.
    Event<PointerEvent> OnPress;
    /// Keys that go down while nothing has the focus.
    Event<Key> OnKey;

    /// How far a press must move to become a drag, in design units.
    float DragThreshold = 10;

    /// Switching off lets go of whatever is held, without a click, and drops all input until it is on again.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _isEnabled; }

    /// Whether `OnKey` carried that key in this frame.
    bool WasPressed(Key key) const;
    /// Whether the key came up in this frame, while nothing had the focus.
    bool WasReleased(Key key) const;

    /// Gives the keyboard to a component that is a KeyboardHandler, or to nobody. A press elsewhere takes it away.
    void SetFocus(Ref<Component> component);
    const Ref<Component>& Focus() const { return _focus; }

    // For hosts.

    void Press(int pointerId, Vec2 position);
    void Move(int pointerId, Vec2 position);
    void Release(int pointerId, Vec2 position);
    /// Lets go of whatever is held, without a click.
    void CancelPointers();
    void Scroll(Vec2 position, Vec2 notches);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void Type(std::string text);

private:
    /// One pointer, from its press to its release.
    struct Gesture {
        PointerEvent Pointer;
        Ref<Node> DragStart; ///< Of the nearest drag handler, since the row that was hit may be gone by then.
        Ref<Component> Pressed;
        Ref<Component> Dragged;
        bool IsDrag = false;
    };

    void Queue(Action input);
    void OnFrame();
    void OnPressed(int pointerId, Vec2 position);
    void OnMoved(int pointerId, Vec2 position);
    void BeginDrag(Gesture& gesture);
    void EndGesture(int pointerId, bool mayClick);
    KeyboardHandler* FocusedHandler() const;

    std::vector<Action> _queue;
    std::vector<Gesture> _gestures;
    std::vector<Key> _pressedKeys;
    std::vector<Key> _releasedKeys;
    Ref<Component> _focus;
    bool _isEnabled = true;
};

} // namespace vantrel
