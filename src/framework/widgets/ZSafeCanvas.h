#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// Fits the nodes that `safe-area="A B"` names into the part of the screen that no notch covers.
/// The oldest living one watches the screen for all.
class ZSafeCanvas final : public Component {
public:
    static Event<>& OnOrientationChange();
    static Event<>& OnResolutionChange();
    static bool IsLandscape();
    static Vec2 GetCanvasSize();
    static Vec2 GetSafeAreaSize();

    void Bind(Binder& scene) override;

private:
    struct Watch;

    void Awake() override;
    void Start() override { ApplySafeArea(); }
    void Update() override;
    void OnDestroy() override;
    void ApplySafeArea();

    std::vector<Ref<vantrel::Node>> _safeAreaTransformList;
};

} // namespace vantrel
