/*
 * Builds the glow and star tweens that the collect animations insert into their own sequences.
 */
#include "ui/collect/CollectEffects.h"

#include "data/Config.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace vantrel {

Tween CollectEffects::Flash(Node& glow, float scale) {
    return Sequence(&glow)
        .Append(Tweens::Scale(glow, scale, 0.1f))
        .AppendInterval(AnimConfig::SPREAD_SCALEUP_DURATION)
        .Append(Tweens::Scale(glow, 0, 0.2f));
}

// Only the swelling and shrinking shift with the delay: at 0.1 the star has faded out 0.1 seconds
// before its size reaches zero.
Tween CollectEffects::Twinkle(Image& star, float delay, float leaveSeconds) {
    constexpr float HALF = AnimConfig::COLLECT_DURATION / 2;
    return Sequence(&star)
        .Insert(delay, Tweens::Scale(star, 1, HALF))
        .Insert(delay + HALF, Tweens::Scale(star, 0, leaveSeconds))
        .Insert(0, Tweens::Fade(star, 0.5f, HALF))
        .Insert(HALF, Tweens::Fade(star, 0, leaveSeconds))
        .Insert(0, Tweens::Rotate(star, 120, AnimConfig::COLLECT_DURATION));
}

// Size, turn and alpha return to zero, where Twinkle expects to begin.
void CollectEffects::ResetStar(Image& star) {
    star.Node().Scale = {};
    star.Node().Rotation = 0;
    star.SetAlpha(0);
}

} // namespace vantrel
