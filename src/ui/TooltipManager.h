#pragma once

#include "framework/lifecycle/ZManager.h"
#include "framework/timer/ZTimer.h"
#include "framework/ui/ZTooltip.h"

namespace vantrel {

/// A member's name is also the name of the bubble's node.
NAMED_ENUM(TooltipType, DefaultTooltip = 1);

/// Shows one bubble at a time, for two seconds or until the next touch.
class TooltipManager final : public ZManagerBehaviour {
public:
    static ZTooltipConfig CreateTooltipConfig(ZTooltipOrientation orientation, const vantrel::Node& target,
                                              TooltipType type);
    /// Where on the screen the target's edge on that side lies, level with its pivot.
    static Vec2 GetBound(const vantrel::Node& target, ZTooltipOrientation orientation);

    /// False when that bubble is up already, or does not exist.
    bool Show(const ZTooltipConfig& config, const ZData& data);
    void Hide();

    // For the main game state.
    void SetContainer(Ref<vantrel::Node> container);
    void Init();

private:
    void OnBuild() override { _tooltipList.clear(); }
    void OnRegister() override;
    void OnEnd() override;
    void Update() override;

    Ref<vantrel::Node> _container;
    std::vector<Ref<IZTooltip>> _tooltipList;
    ZTimer _timer{"TooltipManager"};
    Ref<IZTooltip> _currentTooltip;
};

} // namespace vantrel
