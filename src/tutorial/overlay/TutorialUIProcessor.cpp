/*
 * Works out where a tutorial step's arrow and bubble go and which button it means, from the step's
 * record and its target's bounds at the time of the call. The getters reach the target through
 * GetActionObject, which keeps the node it found and searches again once that node no longer fits.
 * Places are not kept, so a caller has to ask again after the target has moved.
 */
#include "tutorial/overlay/TutorialUIProcessor.h"

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/util/ExtensionMethods.h"
#include "framework/widgets/ZButton.h"
#include "framework/widgets/ZToggleButton.h"
#include "tutorial/overlay/TutorialBubbleComponent.h"

namespace vantrel {
namespace {

using enum TutorialUIPosition;

/// A side as a share of a rectangle, with the middle for whatever it leaves open.
Vec2 ShareOf(TutorialUIPosition horizontal, TutorialUIPosition vertical) {
    // Open or middle sides give 0.5. The same side passed for both axes therefore lands halfway
    // along that edge: Left twice gives (0, 0.5), Top twice gives (0.5, 1).
    const auto share = [](bool isLow, bool isHigh) { return isLow ? 0 : isHigh ? 1 : 0.5f; };
    return {share(horizontal == Left, horizontal == Right), share(vertical == Bottom, vertical == Top)};
}

// Named for the side of the target where the arrow sits, not for where it points: at Bottom it is
// turned by 180 to point up.
float GetArrowRotation(TutorialUIPosition side) {
    switch (side) {
    case Bottom: return 180;
    case Right: return -90;
    case Left: return 90;
    default: return 0;
    }
}

// Percentages run across the target with 50 at its centre, and the screen ratio scales the offset
// too. For a target 200 wide centred at x = 300, a percentage of 100, an offset of 10 and a ratio
// of 1.2 give 300 + 1.2 * (200 * 0.5 + 10) = 432.
Vec2 GetBubblePosition(const BubbleTutorialUIData& bubble, const Rect& target) {
    const Vec2 ratio{ExtensionMethods::GetHorizontalUIRatio(), ExtensionMethods::GetVerticalUIRatio()};
    const Vec2 fromCentre = Vec2{bubble.BubbleHorizontalPercentage - 50, bubble.BubbleVerticalPercentage - 50} / 100;
    const Vec2 offset{bubble.BubbleHorizontalOffset, bubble.BubbleVerticalOffset};
    return target.Center() + ratio * (target.Size * fromCentre + offset);
}

} // namespace

// The match is on the end of the name, so a recorded name may carry more in front than the node's
// own name does. An empty name gives no target.
Ref<Node> TutorialUIProcessor::GetActionObject() {
    const std::string& name = _data->ActionObjectData.Name;
    // Some buttons are renamed for whatever they serve at the moment.
    if (!_actionObject || !_actionObject->IsActiveInHierarchy() || !name.ends_with(_actionObject->Name()))
        _actionObject = name.empty() ? nullptr : App().Scene().Find(name);
    return _actionObject;
}

Ref<Button> TutorialUIProcessor::GetActionButton() {
    const Ref<Node> target = GetActionObject();
    if (!target)
        return {};
    // The record's type and the component must agree. A ZButton on a step of type ZToggleButton is
    // passed over, and the toggle is tried instead.
    const TutorialActionObjectType type = _data->ActionObjectData.Type;
    if (const ZButton* button = target->GetComponent<ZButton>(); button && type == TutorialActionObjectType::ZButton)
        return button->Button();
    const ZToggleButton* toggle = target->GetComponent<ZToggleButton>();
    return toggle && type == TutorialActionObjectType::ZToggleButton ? toggle->BtnNormal : Ref<Button>();
}

std::optional<TutorialUIPosition> TutorialUIProcessor::ArrowSide() const {
    if (const auto full = _data.As<FullTutorialUIData>())
        return full->ArrowPosition;
    if (const auto arrow = _data.As<ArrowTutorialUIData>())
        return arrow->ArrowPosition;
    return std::nullopt;
}

// The side is checked first, so a step without an arrow causes no search. GetActionObject also
// refreshes _actionObject, which the last line relies on.
std::optional<TutorialArrowData> TutorialUIProcessor::GetArrow() {
    const std::optional<TutorialUIPosition> side = ArrowSide();
    if (!side || !GetActionObject())
        return std::nullopt;
    // Center yields the default data and ignores the target's bounds.
    if (side == Center)
        return TutorialArrowData{};
    return TutorialArrowData{_actionObject->WorldBounds().At(ShareOf(*side, *side)), GetArrowRotation(*side)};
}

std::optional<TutorialBubbleComponentData> TutorialUIProcessor::GetBubble() {
    const auto bubble = _data.As<BubbleTutorialUIData>();
    if (!bubble || bubble->Info.Text.empty() || !GetActionObject())
        return std::nullopt;
    // The pivot takes its two axes apart, so unlike the arrow it can be a corner: Left with Top
    // gives (0, 1).
    return TutorialBubbleComponentData{.BubblePosition = GetBubblePosition(*bubble, _actionObject->WorldBounds()),
                                       .BubblePivot =
                                           ShareOf(bubble->BubblePivotHorizontal, bubble->BubblePivotVertical),
                                       .BubbleText = bubble->Info.Text,
                                       .TailVerticalPosition = bubble->BubbleTailPosition,
                                       .TailRotation = bubble->BubbleTailRotation,
                                       .TailHorizontalPercentage = bubble->BubbleTailPercentage};
}

} // namespace vantrel
