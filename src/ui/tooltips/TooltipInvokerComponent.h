#pragma once

#include "framework/ui/ZComponent.h"
#include "framework/ui/ZTooltip.h"

namespace vantrel {

class ZButton;

struct TooltipInvokerComponentData {
    std::string Info;
    ZTooltipOrientation Orientation = ZTooltipOrientation::Top;
};

/// An info button, "BtnTooltip", that explains why something is not available yet. Its template is "TooltipInvoker".
class TooltipInvokerComponent final : public ZComponent<TooltipInvokerComponentData> {
public:
    void Bind(Binder& scene) override;

    void Begin();
    void End() { RemoveEvents(); }
    void RemoveEvents();
    /// Hides the button, or shows it again.
    void SetDisable(bool disable);

private:
    void OnClick();

    Ref<ZButton> _btnTooltip;
};

} // namespace vantrel
