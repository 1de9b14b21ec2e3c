/*
 * Clones the targets onto a temporary canvas, each with its place on the screen, captures that
 * canvas alone and removes it again. Every link passed in must be set, as each is dereferenced.
 */
#include "tutorial/overlay/DimmingProcessCamera.h"

#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace vantrel::DimmingProcessCamera {
namespace {

void Duplicate(const Node& target, Node& canvas) {
    const Transform place = target.WorldTransform();
    // Axis lengths lose the sign of a flip, so it is read from the determinant: axes (-1, 0) and
    // (0, 1) give -1 < 0, and the copy's X scale becomes -1.
    const bool isMirrored = place.AxisX.X * place.AxisY.Y < place.AxisX.Y * place.AxisY.X;
    Node& copy = target.Clone(canvas);
    copy.AnchorMin = copy.AnchorMax = {0.5f, 0.5f};
    copy.SizeDelta = target.Size();
    copy.Scale = {isMirrored ? -place.AxisX.Length() : place.AxisX.Length(), place.AxisY.Length()};
    copy.Rotation = target.WorldRotation();
    copy.SetWorldPosition(place.Origin);
}

} // namespace

Sprite TakeScreenShot(const std::vector<Ref<Node>>& targets) {
    Node& canvas = App().Scene().Root().AddChild("DimmingCopies");
    for (const Ref<Node>& target : targets)
        Duplicate(*target, canvas);
    Sprite picture = Renderer::Capture(canvas);
    // The copies bear their targets' names, and must be neither found nor drawn.
    canvas.SetActive(false);
    canvas.Destroy();
    return picture;
}

} // namespace vantrel::DimmingProcessCamera
