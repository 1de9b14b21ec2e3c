#pragma once

#include "engine/core/Math.h"
#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class ZScrollRectExtension;

/// One endless layer. Its children are its tiles, the lowest first, each `image-height` above the one before.
class ParallaxLayer final : public Component {
public:
    std::vector<Ref<vantrel::Node>> DuplicateTransformList;
    float ParallaxSpeed = 1; ///< `speed`: its movement for each unit of the content's.
    float ImageHeight = 0;
    int DownIndex = 0; ///< Of the tiles that are lowest and highest now.
    int UpIndex = 0;

    void Bind(Binder& scene) override;
    void FindEnds();
    /// Follows the content, and takes at most one tile from one end to the other.
    void Move(float contentDistance);
};

struct ParallaxEffectData {};

/// Moves its children, which are ParallaxLayers, with the scroll view that `scroll` names, for as long as it is shown.
class ParallaxEffect final : public ZBehaviour<ParallaxEffectData> {
public:
    void Bind(Binder& scene) override;
    void Init();

private:
    void OnShow() override;
    void OnHide() override;
    void CalculateParallaxPositions();

    Ref<ZScrollRectExtension> _scrollRect;
    std::vector<Ref<ParallaxLayer>> _parallaxLayerList;
    float _lastContentPositionY = 0;
};

} // namespace vantrel
