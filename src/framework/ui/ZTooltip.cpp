/*
 * Places a speech bubble beside a point on the screen. OnShow takes a row of SIDES by the
 * orientation, sets the node and the arrow by the point, and hangs the content from the matching
 * edge. Only then does OnInit fill in the text, since KeepOnScreen needs the final size to slide
 * the content back.
 */
#include "framework/ui/ZTooltip.h"

#include "engine/input/Screen.h"
#include "engine/render/Text.h"
#include "engine/ui/Layout.h"

namespace vantrel {
namespace {

struct Side {
    Vec2 Away; ///< From the point.
    float ArrowDegrees;
    Vec2 Pivot;
    Vec2 AnchorMin;
    Vec2 AnchorMax;
};

/// For each ZTooltipOrientation, in its order.
constexpr std::array<Side, 4> SIDES{{
    {{1, 0}, -90, {0, 0.5f}, {0, 0}, {0, 1}},
    {{-1, 0}, 90, {1, 0.5f}, {1, 0}, {1, 1}},
    {{0, 1}, 0, {0.5f, 0}, {0, 0}, {1, 0}},
    {{0, -1}, 180, {0.5f, 1}, {0, 1}, {1, 1}},
}};

} // namespace

void IZTooltip::BindBase(Binder& scene) {
    scene("TxtInfo", _txtInfo)("ImgArrow", _imgArrow)("Content", _contentTransform);
}

void IZTooltip::OnShow() {
    const Side& side = SIDES.at(static_cast<size_t>(TooltipConfig.Orientation));
    Node().SetWorldPosition(TooltipConfig.Position);
    // Steps away from the point by the pivot's share of the size: a pivot of 0.5 and a width of 40
    // give 20.
    Node().AnchoredPosition += side.Away * Node().Pivot * Node().Size();

    _imgArrow->Rotation = side.ArrowDegrees;
    _imgArrow->SetWorldPosition(TooltipConfig.Position);

    _contentTransform->Pivot = side.Pivot;
    _contentTransform->AnchorMin = side.AnchorMin;
    _contentTransform->AnchorMax = side.AnchorMax;
    _contentTransform->AnchoredPosition = {};
    OnInit();
    KeepOnScreen(side.Away.X == 0 ? &Vec2::X : &Vec2::Y);
}

void IZTooltip::KeepOnScreen(float Vec2::*axis) {
    // The new text may have changed the size, which is read next.
    Layout::Rebuild(Node());
    const float half = _contentTransform->Size().*axis / 2;
    const float middle = TooltipConfig.Position.*axis;
    // On a screen 1080 wide, a bubble of 400 at 1000 is held to 880, so it slides by -120. If it
    // is wider than the screen, the lower bound wins.
    _contentTransform->AnchoredPosition.*axis = std::max(half, std::min(middle, Screen::Size().*axis - half)) - middle;
}

} // namespace vantrel
