/*
 * Maps screen positions to scene nodes: a hit is looked up among the graphics from the scene's
 * root down, and both tests treat a position outside the screen as touching nothing.
 */
#include "engine/input/HitTest.h"

#include "engine/core/Application.h"
#include "engine/input/Screen.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Mask.h"

namespace vantrel {
namespace {

bool IsOnScreen(Vec2 position) {
    return Rect{{}, Screen::Size()}.Contains(position);
}

} // namespace

Ref<Node> HitTest(Vec2 position) {
    const Graphic* graphic = IsOnScreen(position) ? GraphicAt(App().Scene().Root(), position) : nullptr;
    return graphic ? &graphic->Node() : nullptr;
}

bool IsInSight(const Node& node, Vec2 position) {
    const Mask* mask = node.GetComponent<Mask>();
    // The climb starts at the node itself, so its own enabled mask cuts too; a disabled one lets
    // the position through.
    if (mask && mask->IsEnabled() && !node.WorldBounds().Contains(position))
        return false;
    return node.Parent() ? IsInSight(*node.Parent(), position) : IsOnScreen(position);
}

void CatchPointers(Node& node) {
    const Graphic* graphic = node.GetComponent<Graphic>();
    if (!graphic || !graphic->CatchesPointers)
        node.AddComponent<Graphic>();
}

} // namespace vantrel
