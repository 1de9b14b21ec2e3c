#pragma once

#include "data/ads/AdPlacementName.h"
#include "engine/scene/Binder.h"

namespace vantrel {

class Text;

/// The place of a popup's ad button: the button, a free claim, or the reason why there is neither.
class MiniGameAdArea final : public Component {
public:
    void Bind(Binder& scene) override;
    void ShowStateOf(AdPlacementName placement);

private:
    Ref<vantrel::Node> _stateEnable;
    Ref<vantrel::Node> _stateAdsFree;
    Ref<vantrel::Node> _stateDisableForNotAvailable;
    Ref<vantrel::Node> _stateDisableForAdCount;
    Ref<Text> _txtAdRemainingTime;
};

} // namespace vantrel
