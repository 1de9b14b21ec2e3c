/*
 * Keeps named nodes inside the screen's safe area and announces turns and changes of size.
 * Canvases join a shared list in Awake and leave it in OnDestroy. The first in the list compares
 * the screen with the last known state on each Update, has all canvases refit their nodes, and
 * raises the shared events.
 */
#include "framework/widgets/ZSafeCanvas.h"

#include "engine/core/Application.h"
#include "engine/input/Screen.h"
#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_COMPONENT(ZSafeCanvas);

/// What all canvases share. It is made by the first that asks, with the screen as it is then.
struct ZSafeCanvas::Watch {
    static Watch& Instance() { return App().Store<Watch>(); }

    Event<> OnOrientationChange;
    Event<> OnResolutionChange;
    bool IsLandscape = false;
    std::vector<Ref<ZSafeCanvas>> Helpers; ///< In the order in which they woke.
    ScreenOrientation LastOrientation = Screen::Instance().Orientation;
    Vec2 LastResolution = Screen::Size();
    Rect LastSafeArea = Screen::Instance().SafeArea;
};

Event<>& ZSafeCanvas::OnOrientationChange() {
    return Watch::Instance().OnOrientationChange;
}

Event<>& ZSafeCanvas::OnResolutionChange() {
    return Watch::Instance().OnResolutionChange;
}

bool ZSafeCanvas::IsLandscape() {
    return Watch::Instance().IsLandscape;
}

// Measures the oldest living canvas; with none awake, at() throws.
Vec2 ZSafeCanvas::GetCanvasSize() {
    return Watch::Instance().Helpers.at(0)->Node().Size();
}

// Takes the first named node of the first canvas that has one, and the whole canvas if there is
// none.
Vec2 ZSafeCanvas::GetSafeAreaSize() {
    for (const Ref<ZSafeCanvas>& canvas : Watch::Instance().Helpers)
        if (!canvas->_safeAreaTransformList.empty() && canvas->_safeAreaTransformList.front())
            return canvas->_safeAreaTransformList.front()->Size();
    return GetCanvasSize();
}

void ZSafeCanvas::Bind(Binder& scene) {
    std::vector<std::string> names;
    scene.Value("safe-area", names);
    for (const std::string& name : names)
        scene(name, _safeAreaTransformList.emplace_back());
}

void ZSafeCanvas::Awake() {
    Watch::Instance().Helpers.emplace_back(this);
}

void ZSafeCanvas::Update() {
    Watch& watch = Watch::Instance();
    // One watcher is enough, and a second would find the changes already stored. When the first is
    // destroyed, the next in the list takes over.
    if (watch.Helpers.front() != this)
        return;

    const Screen& screen = Screen::Instance();
    // The exchange stores the new value before any handler runs, so one change is announced once.
    if (std::exchange(watch.LastOrientation, screen.Orientation) != screen.Orientation) {
        // Stored here too, so that a turn does not also count as a change of resolution below.
        watch.LastResolution = Screen::Size();
        watch.IsLandscape = screen.Orientation == ScreenOrientation::LandscapeLeft ||
                            screen.Orientation == ScreenOrientation::LandscapeRight;
        watch.OnOrientationChange();
    }
    if (std::exchange(watch.LastSafeArea, screen.SafeArea) != screen.SafeArea)
        for (const Ref<ZSafeCanvas>& canvas : watch.Helpers)
            canvas->ApplySafeArea();
    if (const Vec2 size = Screen::Size(); std::exchange(watch.LastResolution, size) != size) {
        // Judged by shape here, since a window can be resized without turning; a square is not
        // landscape.
        watch.IsLandscape = size.Y < size.X;
        watch.OnResolutionChange();
    }
}

void ZSafeCanvas::OnDestroy() {
    std::erase(Watch::Instance().Helpers, this);
}

void ZSafeCanvas::ApplySafeArea() {
    const Rect safeArea = Screen::Instance().SafeArea;
    // Anchors are shares of the parent, not pixels: on a screen 2000 high, a safe area from 100 to
    // 1900 gives 0.05 and 0.95.
    const auto share = [size = Screen::Size()](Vec2 point) { return Vec2{point.X / size.X, point.Y / size.Y}; };
    for (const Ref<vantrel::Node>& node : _safeAreaTransformList) {
        node->AnchorMin = share(safeArea.Min);
        node->AnchorMax = share(safeArea.Max());
    }
}

} // namespace vantrel
