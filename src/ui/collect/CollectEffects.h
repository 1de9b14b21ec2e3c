#pragma once

#include "engine/animation/Tween.h"

namespace vantrel {

class Image;

/// What the fly-ins have in common.
namespace CollectEffects {

/// The glow swells to that scale, rests and shrinks away.
Tween Flash(Node& glow, float scale);
/// A star swells, turns and fades in, then takes `leaveSeconds` to go. The delay holds back only its size.
Tween Twinkle(Image& star, float delay, float leaveSeconds);
void ResetStar(Image& star);

} // namespace CollectEffects

} // namespace vantrel
