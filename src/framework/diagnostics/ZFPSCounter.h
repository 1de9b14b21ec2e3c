#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Measures the frame rate, and with `log="true"` writes it to the console.
class ZFPSCounter final : public Component {
public:
    void Bind(Binder& scene) override;

private:
    static constexpr double UPDATE_RATE = 4; ///< Measurements a second.

    void Update() override;

    bool _logFPS = false;
    double _frameCount = 0;
    double _dt = 0;
    double _fps = 0;
};

} // namespace vantrel
