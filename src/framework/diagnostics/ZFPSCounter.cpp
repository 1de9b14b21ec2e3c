/*
 * Counts frames and their time, and about four times a second divides one by the other.
 */
#include "framework/diagnostics/ZFPSCounter.h"

#include "engine/core/Application.h"
#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_COMPONENT(ZFPSCounter);

void ZFPSCounter::Bind(Binder& scene) {
    scene.Value("log", _logFPS);
}

void ZFPSCounter::Update() {
    ++_frameCount;
    _dt += App().DeltaTime();
    if (_dt <= 1 / UPDATE_RATE)
        return;
    _fps = std::exchange(_frameCount, 0) / _dt;
    // What exceeds 0.25 s carries into the next measurement, so the intervals do not drift.
    _dt -= 1 / UPDATE_RATE;
    if (_logFPS)
        Console::Log(fmt::format("FPS: {:.4g}", _fps));
}

} // namespace vantrel
