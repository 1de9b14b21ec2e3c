#pragma once

#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class Text;

/// The side of its point on which a bubble lies.
NAMED_ENUM(ZTooltipOrientation, Right, Left, Top, Bottom);

struct ZTooltipConfig {
    int Type = 0; ///< One of the game's tooltip types.
    ZTooltipOrientation Orientation = ZTooltipOrientation::Right;
    Vec2 Position; ///< On the screen.
};

/// A bubble that points at something, on a node made from the template "TooltipBubble".
class IZTooltip : public IZBehaviour {
public:
    ZTooltipConfig TooltipConfig;

    void BindBase(Binder& scene) final;

protected:
    /// Fills in the text, once the bubble is placed.
    virtual void OnInit() = 0;

    Ref<Text> _txtInfo;

private:
    void OnShow() final;
    /// Slides the bubble past its arrow, as far as it would hang over the screen's edge.
    void KeepOnScreen(float Vec2::*axis);

    Ref<vantrel::Node> _imgArrow;
    Ref<vantrel::Node> _contentTransform;
};

template <class TData>
class ZTooltip : public WithData<IZTooltip, TData> {};

} // namespace vantrel
