/*
 * Turns pairs of nodes, one from each list, at a speed drawn once for each pair in Init and
 * applied every frame in Update.
 */
#include "ui/effects/GalaxyMeteorsAnimView.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_COMPONENT(GalaxyMeteorsAnimView);

namespace {

/// Seconds that a meteor takes to turn by what its starting angle lacks of a full circle.
constexpr float MIN_DURATION = 60;
constexpr float MAX_DURATION = 80;

} // namespace

void GalaxyMeteorsAnimView::Bind(Binder& scene) {
    scene("Meteors1", _meteorTransformList1)("Meteors2", _meteorTransformList2);
}

void GalaxyMeteorsAnimView::Init() {
    _speeds.clear();
    for (const Ref<vantrel::Node>& meteor : _meteorTransformList1) {
        // Floor, unlike fmod, also brings a negative angle into the circle: -90 becomes 270. The
        // speed is then -90 degrees over 60 to 80 seconds, so between -1.5 and -1.125 a second.
        const float start = meteor->Rotation - 360 * std::floor(meteor->Rotation / 360);
        _speeds.push_back((start - 360) / App().Random().Range(MIN_DURATION, MAX_DURATION));
    }
}

void GalaxyMeteorsAnimView::Update() {
    // The speeds are counted from the first list, so the second needs at least as many nodes, or
    // `at` throws.
    for (std::size_t i = 0; i < _speeds.size(); ++i)
        for (const Ref<vantrel::Node>& meteor : {_meteorTransformList1.at(i), _meteorTransformList2.at(i)})
            meteor->Rotation = std::fmod(meteor->Rotation + _speeds[i] * App().DeltaTime(), 360.0f);
}

} // namespace vantrel
