/*
 * Small helpers that empty a node, set how visible graphics and groups are, and turn a date into
 * Unix seconds.
 */
#include "framework/util/ZExtensions.h"

#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Node.h"

namespace vantrel::ZExtensions {

Node& Clear(Node& node) {
    for (const auto& child : node.Children())
        child->Destroy();
    // Returned so that calls can be chained.
    return node;
}

void SetAlpha(Graphic& graphic, float alpha) {
    graphic.SetAlpha(alpha);
}

void SetVisibility(CanvasGroup& canvasGroup, bool show) {
    canvasGroup.Alpha = show ? 1 : 0;
    canvasGroup.Interactable = show;
    canvasGroup.BlocksPointers = show;
}

std::int64_t TotalSeconds(DateTime dateTime) {
    // Only the ticks are kept, so the date's own kind shifts nothing. The integer division drops
    // the milliseconds: 1999 gives 1.
    return DateTime{dateTime.Ticks, DateTimeKind::Utc}.ToUnixMilliseconds() / 1000;
}

} // namespace vantrel::ZExtensions
