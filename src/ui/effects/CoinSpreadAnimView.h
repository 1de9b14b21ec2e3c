#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Particles;

/// A burst of the current sector's coins. Its template is "CoinSpread".
class CoinSpreadAnimView final : public Component {
public:
    void Bind(Binder& scene) override;
    void SetMaterial();

    /// At a place on the screen.
    void Show(Vec2 startLocation);
    void Hide();
    void Play();

    void SetStartSize(float size);
    /// Both are sizes on the reference screen.
    void SetStartSizeCurve(float min, float max);
    static float GetParticleSizeByResolution(float size);

private:
    void OnEnable() override;

    Ref<Particles> _coinSpreadVFX;
};

} // namespace vantrel
