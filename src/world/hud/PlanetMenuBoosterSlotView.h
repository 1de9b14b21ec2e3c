#pragma once

#include "data/booster/BoosterDbo.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Image;
class Text;

/// One booster slot: empty, or a running booster's icon over the time that it has left.
class PlanetMenuBoosterSlotView final : public Component {
public:
    void Bind(Binder& scene) override;

    void SetActiveBooster(const BoosterGroupDbo& group);
    /// To the longest time left among the groups of the booster's type.
    void SetTimer();
    void SetEmpty() { SetFilled(false); }

private:
    void SetFilled(bool filled);

    Ref<Image> _icon;
    Ref<vantrel::Node> _background;
    Ref<Text> _timer;
    Ref<vantrel::Node> _timerContainer;
    BoosterType _boosterType{};
};

} // namespace vantrel
