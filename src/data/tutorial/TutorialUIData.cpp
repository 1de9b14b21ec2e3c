/*
 * Picks the record type for a tutorial step's display and ties each type's members to their JSON
 * keys. Create reads only "Type" and returns a record without the remaining values; those pass
 * through Fields in a separate call. Each override runs its base's Fields first, so a full display
 * handles the common keys, then the bubble's, then its own arrow.
 */
#include "data/tutorial/TutorialUIData.h"

namespace vantrel {

Shared<TutorialUIData> TutorialUIData::Create(const Json& json) {
    switch (FromJson<TutorialUIType>(json["Type"])) {
    case TutorialUIType::Full: return Share<FullTutorialUIData>();
    case TutorialUIType::Arrow: return Share<ArrowTutorialUIData>();
    case TutorialUIType::Bubble: return Share<BubbleTutorialUIData>();
    case TutorialUIType::Video: return Share<VideoTutorialUIData>();
    }
    // Reached when the value read matches none of the cases; the message quotes the offending
    // JSON.
    throw JsonError(json["Type"].Dump() + " is not a kind of tutorial display");
}

void TutorialUIData::Fields(JsonFields& json) {
    json.ByName("Type", Type)(FIELDS(ActionObjectData, Info)).ByName("ActionType", ActionType);
}

void ArrowTutorialUIData::Fields(JsonFields& json) {
    TutorialUIData::Fields(json);
    json.ByName("ArrowPosition", ArrowPosition);
}

void BubbleTutorialUIData::Fields(JsonFields& json) {
    TutorialUIData::Fields(json);
    json.ByName("BubblePivotHorizontal", BubblePivotHorizontal).ByName("BubblePivotVertical", BubblePivotVertical);
    json(FIELDS(BubbleHorizontalPercentage, BubbleVerticalPercentage, BubbleHorizontalOffset, BubbleVerticalOffset));
    json.ByName("BubbleTailPosition", BubbleTailPosition).ByName("BubbleTailRotation", BubbleTailRotation);
    json(FIELDS(BubbleTailPercentage));
}

void FullTutorialUIData::Fields(JsonFields& json) {
    BubbleTutorialUIData::Fields(json);
    json.ByName("ArrowPosition", ArrowPosition);
}

void VideoTutorialUIData::Fields(JsonFields& json) {
    TutorialUIData::Fields(json);
    json(FIELDS(VideoName));
}

} // namespace vantrel
