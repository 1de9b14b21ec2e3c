#pragma once

#include "data/tutorial/TutorialUIData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace vantrel {

class Button;
class Node;
struct TutorialBubbleComponentData;

struct TutorialArrowData {
    Vec2 ArrowPosition;      ///< Of its tip, on the screen.
    float ArrowRotation = 0; ///< Degrees; at 0 it points down.
};

/// Turns a step's record into places on the screen, by where its target is now.
class TutorialUIProcessor {
public:
    explicit TutorialUIProcessor(Shared<TutorialUIData> data) : _data(std::move(data)) {}

    const Shared<TutorialUIData>& UIData() const { return _data; }

    /// Looks for the target among the active nodes, again and again while there is none.
    Ref<Node> GetActionObject();
    // Each is empty while there is no target, and for a step that has no such element.
    Ref<Button> GetActionButton();
    std::optional<TutorialArrowData> GetArrow();
    std::optional<TutorialBubbleComponentData> GetBubble();

private:
    std::optional<TutorialUIPosition> ArrowSide() const;

    Shared<TutorialUIData> _data;
    Ref<Node> _actionObject;
};

} // namespace vantrel
