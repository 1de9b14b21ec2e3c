#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/Image.h"

namespace vantrel {

/// Runs one of the machine's bars to a share of its length.
inline Tween FillBar(Image& bar, float share) {
    constexpr float SECONDS = 0.75f;
    return Tweens::Value(&bar, bar.FillAmount, share, SECONDS, [&bar](float value) { bar.FillAmount = value; })
        .Ease(Ease::Linear);
}

} // namespace vantrel
