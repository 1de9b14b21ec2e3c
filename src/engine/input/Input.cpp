/*
 * Turns the host's raw input into calls on scene components. The public calls only append closures
 * to a queue, which the frame's input phase runs in order, so handlers run then and not inside the
 * host's call. A press opens a gesture under its pointer id; later moves and the release look it
 * up by that id, to drag, lift or click what was chosen at the press. Keys and text go to the
 * focused handler; without one, keys are recorded for the frame and raised as an event, and text
 * is dropped.
 */
#include "engine/input/Input.h"

#include "engine/core/Application.h"
#include "engine/input/HitTest.h"

namespace vantrel {
namespace {

/// The nearest handler from a node upwards that wants the input, or failing that the nearest.
template <class Handler, class Wants>
Ref<Component> Choose(const Ref<Node>& node, Wants wants) {
    const std::vector<Handler*> handlers = HandlersFrom<Handler>(node.Get());
    if (handlers.empty())
        return {};
    // An inner list that declines a scroll passes it to an outer one that wants it; when both
    // decline, the inner one gets it.
    const auto willing = std::ranges::find_if(handlers, wants);
    return dynamic_cast<Component*>(willing == handlers.end() ? handlers.front() : *willing);
}

template <class Handler>
Ref<Component> Nearest(const Ref<Node>& node) {
    return Choose<Handler>(node, [](const Handler*) { return true; });
}

/// The handler gets a copy, which it may change.
template <class Handler>
void Send(const Ref<Component>& target, void (Handler::*callback)(PointerEvent&), PointerEvent pointer) {
    // Tested at each send, since a handler called earlier in the gesture may have disabled the
    // target.
    if (target && target->IsActiveAndEnabled())
        Guarded([&] { (dynamic_cast<Handler&>(*target).*callback)(pointer); });
}

} // namespace

Input& Input::Instance() {
    return App().Store<Input>();
}

Input::Input() {
    App().On(Phase::Input).Add(this, &Input::OnFrame);
    App().OnPause.Add(this, &Input::CancelPointers);
}

void Input::SetEnabled(bool enabled) {
    if (std::exchange(_isEnabled, enabled) && !enabled)
        CancelPointers();
}

bool Input::WasPressed(Key key) const {
    return std::ranges::find(_pressedKeys, key) != _pressedKeys.end();
}

bool Input::WasReleased(Key key) const {
    return std::ranges::find(_releasedKeys, key) != _releasedKeys.end();
}

void Input::SetFocus(Ref<Component> component) {
    if (component == _focus)
        return;
    // Looked up before the focus changes but told afterwards, so that in `OnFocusLost` the new
    // focus already stands.
    KeyboardHandler* loser = FocusedHandler();
    _focus = std::move(component);
    if (loser)
        loser->OnFocusLost();
}

KeyboardHandler* Input::FocusedHandler() const {
    return dynamic_cast<KeyboardHandler*>(_focus.Get());
}

void Input::Press(int pointerId, Vec2 position) {
    Queue([=, this] { OnPressed(pointerId, position); });
}

void Input::Move(int pointerId, Vec2 position) {
    Queue([=, this] { OnMoved(pointerId, position); });
}

void Input::Release(int pointerId, Vec2 position) {
    // The move comes first, so that a drag gets its last step and the click is tested where the
    // pointer came up.
    Move(pointerId, position);
    Queue([=, this] { EndGesture(pointerId, true); });
}

void Input::CancelPointers() {
    // Bypasses `Queue`, whose test would drop this once `SetEnabled` has switched input off, and
    // leave the gestures held.
    _queue.emplace_back([this] {
        while (!_gestures.empty())
            EndGesture(_gestures.back().Pointer.Id, false);
    });
}

void Input::Scroll(Vec2 position, Vec2 notches) {
    Queue([=] {
        const auto wants = [&](const ScrollHandler* handler) { return handler->WantsScroll(notches); };
        if (const Ref<Component> target = Choose<ScrollHandler>(HitTest(position), wants))
            dynamic_cast<ScrollHandler&>(*target).OnScroll(notches);
    });
}

void Input::PressKey(Key key) {
    Queue([=, this] {
        if (KeyboardHandler* handler = FocusedHandler())
            return handler->OnKey(key);
        // Recorded before the event, so that its listeners already find `WasPressed` true.
        _pressedKeys.push_back(key);
        OnKey(key);
    });
}

void Input::ReleaseKey(Key key) {
    Queue([=, this] {
        if (!FocusedHandler())
            _releasedKeys.push_back(key);
    });
}

void Input::Type(std::string text) {
    Queue([this, text = std::move(text)] {
        if (KeyboardHandler* handler = FocusedHandler())
            handler->OnText(text);
    });
}

void Input::Queue(Action input) {
    // Tested late, since an earlier input of the same frame may switch input off.
    _queue.emplace_back([this, input = std::move(input)] {
        if (_isEnabled)
            input();
    });
}

void Input::OnFrame() {
    _pressedKeys.clear();
    _releasedKeys.clear();
    // The queue is emptied before it runs: what a handler queues waits for the next frame and
    // cannot disturb this loop.
    for (const Action& input : std::exchange(_queue, {}))
        Guarded(input);
}

void Input::OnPressed(int pointerId, Vec2 position) {
    // A second press of an id that is still held ends the first without a click, so an id has one
    // gesture at most.
    EndGesture(pointerId, false);
    const PointerEvent pointer{.Id = pointerId, .Position = position, .PressPosition = position};
    Guarded([&] { OnPress(pointer); });

    const Ref<Node> hit = HitTest(position);
    if (_focus && !(hit && hit->IsWithin(_focus->Node())))
        SetFocus(nullptr);
    // Looked up apart, so a press on a button in a list can hold the button and later drag the
    // list.
    const Ref<Component> pressed = Nearest<PressHandler>(hit);
    const Ref<Component> draggable = Nearest<DragHandler>(hit);
    _gestures.push_back(
        {.Pointer = pointer, .DragStart = draggable ? &draggable->Node() : nullptr, .Pressed = pressed});
    Send(pressed, &PressHandler::OnPointerDown, pointer);
    Send(draggable, &DragHandler::OnInitializePotentialDrag, pointer);
}

void Input::OnMoved(int pointerId, Vec2 position) {
    const auto gesture = std::ranges::find(_gestures, pointerId, [](const Gesture& each) { return each.Pointer.Id; });
    if (gesture == _gestures.end() || gesture->Pointer.Position == position)
        return;
    PointerEvent& pointer = gesture->Pointer;
    // Until the drag begins, the delta counts from the press. With a threshold of 10, a press at x
    // = 0 moved to 6 does nothing; at 12 the drag begins with a delta of 12, and a move to 15 then
    // gives 3.
    pointer.Delta = position - (gesture->IsDrag ? pointer.Position : pointer.PressPosition);
    pointer.Position = position;
    if (!gesture->IsDrag && pointer.Delta.Length() >= DragThreshold)
        BeginDrag(*gesture);
    Send(gesture->Dragged, &DragHandler::OnDrag, pointer);
}

void Input::BeginDrag(Gesture& gesture) {
    // Set even when nothing takes the drag, so the choice is made once in a gesture.
    gesture.IsDrag = true;
    const auto wants = [&](const DragHandler* handler) { return handler->WantsDrag(gesture.Pointer); };
    const Ref<Component> dragged = Choose<DragHandler>(gesture.DragStart, wants);
    if (!dragged)
        return;
    // A drag on another node lifts the press early and empties it, so the release brings neither a
    // second `OnPointerUp` nor a click. On the same node the press stays.
    if (gesture.Pressed && &gesture.Pressed->Node() != &dragged->Node())
        Send(std::exchange(gesture.Pressed, {}), &PressHandler::OnPointerUp, gesture.Pointer);

    // One pointer drags a thing at a time.
    if (std::ranges::find(_gestures, dragged, &Gesture::Dragged) != _gestures.end())
        return;
    gesture.Dragged = dragged;
    Send(dragged, &DragHandler::OnBeginDrag, gesture.Pointer);
}

void Input::EndGesture(int pointerId, bool mayClick) {
    const auto found = std::ranges::find(_gestures, pointerId, [](const Gesture& each) { return each.Pointer.Id; });
    if (found == _gestures.end())
        return;
    // Taken out before any handler runs, which also lets the loop in `CancelPointers` end.
    const Gesture gesture = std::move(*found);
    _gestures.erase(found);

    Send(gesture.Pressed, &PressHandler::OnPointerUp, gesture.Pointer);
    if (mayClick && gesture.Pressed && Nearest<PressHandler>(HitTest(gesture.Pointer.Position)) == gesture.Pressed)
        Send(gesture.Pressed, &PressHandler::OnPointerClick, gesture.Pointer);
    Send(gesture.Dragged, &DragHandler::OnEndDrag, gesture.Pointer);
}

} // namespace vantrel
