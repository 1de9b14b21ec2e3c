/*
 * Keeps the tooltips found under one container and shows them by name, with _currentTooltip as the
 * one that is up. SetContainer must come before Init, which fills the list that Show searches.
 * Show starts a timer that Update advances, and both the timer's stop and any press of the input
 * end in Hide.
 */
#include "ui/TooltipManager.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "framework/log/ZLog.h"

#include <algorithm>

namespace vantrel {

REGISTER_COMPONENT(TooltipManager);

namespace {
constexpr float SHOW_SECONDS = 2;
}

ZTooltipConfig TooltipManager::CreateTooltipConfig(ZTooltipOrientation orientation, const vantrel::Node& target,
                                                   TooltipType type) {
    return {.Type = static_cast<int>(type), .Orientation = orientation, .Position = GetBound(target, orientation)};
}

// With bounds from (10, 20) to (50, 40) and the pivot at (30, 30), Right gives (50, 30) and Top
// gives (30, 40).
Vec2 TooltipManager::GetBound(const vantrel::Node& target, ZTooltipOrientation orientation) {
    const Rect bounds = target.WorldBounds();
    const Vec2 pivot = target.WorldPosition();
    switch (orientation) {
    case ZTooltipOrientation::Right: return {bounds.Max().X, pivot.Y};
    case ZTooltipOrientation::Left: return {bounds.Min.X, pivot.Y};
    case ZTooltipOrientation::Top: return {pivot.X, bounds.Max().Y};
    case ZTooltipOrientation::Bottom: return {pivot.X, bounds.Min.Y};
    }
    return pivot;
}

void TooltipManager::OnRegister() {
    _timer.OnStop.Add(this, &TooltipManager::Hide);
    Input::Instance().OnPress.Add(this, &TooltipManager::Hide);
}

void TooltipManager::OnEnd() {
    _timer.OnStop.RemoveAll(this);
    Input::Instance().OnPress.RemoveAll(this);
}

void TooltipManager::Update() {
    _timer.Update(App().DeltaTime());
}

void TooltipManager::SetContainer(Ref<vantrel::Node> container) {
    if (!container)
        throw Error("Tooltip Container is NULL");
    _container = std::move(container);
}

// Adds to the list without clearing it; OnBuild does that. A child without a tooltip is logged and
// skipped.
void TooltipManager::Init() {
    for (const auto& child : _container->Children()) {
        if (auto* tooltip = child->GetComponent<IZTooltip>()) {
            tooltip->Name = child->Name();
            _tooltipList.emplace_back(tooltip);
        } else {
            ZLog::Error(fmt::format("Tooltip is NULL! (Name: {})", child->Name()), ZLogName::Common);
        }
    }
}

bool TooltipManager::Show(const ZTooltipConfig& config, const ZData& data) {
    const std::string name = ToString(static_cast<TooltipType>(config.Type));
    const auto found = std::ranges::find(_tooltipList, name, [](auto& tooltip) { return tooltip->Name; });
    // A bubble that is up already is left alone, and its time is not extended.
    if (found == _tooltipList.end() || *found == _currentTooltip)
        return false;

    // Stopped before the new bubble becomes current, so that an OnStop raised here could not hide
    // the new one.
    _timer.StopTimer(true);
    _currentTooltip = *found;
    _currentTooltip->TooltipConfig = config;
    _currentTooltip->SetData(data);
    _currentTooltip->Show();
    _timer.StartTimer(SHOW_SECONDS, SHOW_SECONDS, false);
    return true;
}

// The current bubble is cleared before it is hidden, so a nested or second call does nothing. The
// timer may still run after a press; its stop then finds no bubble.
void TooltipManager::Hide() {
    if (const Ref<IZTooltip> tooltip = std::exchange(_currentTooltip, nullptr))
        tooltip->Hide();
}

} // namespace vantrel
