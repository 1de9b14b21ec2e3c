#pragma once

#include "data/RequiredFields.h"
#include "data/tutorial/TutorialActionData.h"

namespace vantrel {

NAMED_ENUM(TutorialUIType, Full, Arrow, Bubble, Video);
NAMED_ENUM(TutorialUIPosition, Top, Bottom, Right, Left, Center);
NAMED_ENUM(TutorialActionObjectType, ZButton, ZToggleButton, SceneObject);

/// The node that a step points at.
struct TutorialActionObjectData {
    TutorialActionObjectType Type{};
    std::string Name;

    void Fields(auto& json) { json(FIELDS(Type, Name)); }
};

struct TutorialStepInfo {
    std::string Text;

    void Fields(auto& json) { json(FIELDS(Text)); }
};

/// What the overlay shows for a step.
struct TutorialUIData {
    /// An empty record of the kind that the object's "Type" names. Throws when it names none.
    static Shared<TutorialUIData> Create(const Json& json);
    virtual ~TutorialUIData() = default;

    TutorialUIType Type{};
    TutorialActionObjectData ActionObjectData;
    TutorialStepInfo Info;
    TutorialActionType ActionType{}; ///< What the step waits for.

    virtual void Fields(JsonFields& json);
};

struct ArrowTutorialUIData final : TutorialUIData {
    ArrowTutorialUIData() { Type = TutorialUIType::Arrow; }

    TutorialUIPosition ArrowPosition{};

    void Fields(JsonFields& json) override;
};

/// Percentages run across the target, with 50 at its centre; offsets are in design units.
struct BubbleTutorialUIData : TutorialUIData {
    BubbleTutorialUIData() { Type = TutorialUIType::Bubble; }

    TutorialUIPosition BubblePivotHorizontal{};
    TutorialUIPosition BubblePivotVertical{};
    float BubbleHorizontalPercentage = 0;
    float BubbleVerticalPercentage = 0;
    float BubbleHorizontalOffset = 0;
    float BubbleVerticalOffset = 0;
    TutorialUIPosition BubbleTailPosition{};
    TutorialUIPosition BubbleTailRotation{};
    float BubbleTailPercentage = 0;

    void Fields(JsonFields& json) override;
};

/// A bubble and an arrow.
struct FullTutorialUIData final : BubbleTutorialUIData {
    FullTutorialUIData() { Type = TutorialUIType::Full; }

    TutorialUIPosition ArrowPosition{};

    void Fields(JsonFields& json) override;
};

struct VideoTutorialUIData final : TutorialUIData {
    VideoTutorialUIData() { Type = TutorialUIType::Video; }

    std::string VideoName;

    void Fields(JsonFields& json) override;
};

} // namespace vantrel
