/*
 * Maps a share of time to a share of the way, with one formula for each ease. Eased settles both
 * ends itself before it chooses, so the formulas only matter strictly between 0 and 1. The Out
 * forms of the powers, Back among them, are their In forms run backwards: 1 - f(1 - t).
 */
#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

namespace vantrel {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

constexpr float Square(float t) {
    return t * t;
}

constexpr float Cube(float t) {
    return t * t * t;
}

/// Draws back by a tenth before it sets off.
constexpr float Back(float t) {
    // Lowest near t = 0.42, at about -0.1.
    return Square(t) * (2.7f * t - 1.7f);
}

/// A ball that is dropped, and bounces three times to a quarter of its last height.
constexpr float Bounce(float t) {
    // Meets the ground, 1, at times 1, 2, 2.5 and 2.75. Halfway, t = 0.5 gives 1.375 and so 0.75 +
    // 0.0156, about 0.77.
    const float time = t * 2.75f;
    if (time < 1)
        return Square(time);
    if (time < 2)
        return 1 - Square(0.5f) + Square(time - 1.5f);
    if (time < 2.5f)
        return 1 - Square(0.25f) + Square(time - 2.25f);
    return 1 - Square(0.125f) + Square(time - 2.625f);
}

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * PI / 2);
    case Ease::OutSine: return std::sin(t * PI / 2);
    case Ease::InOutSine: return (1 - std::cos(t * PI)) / 2;
    case Ease::InQuad: return Square(t);
    case Ease::OutQuad: return 1 - Square(rest);
    case Ease::InOutQuad: return t < 0.5f ? 2 * Square(t) : 1 - 2 * Square(rest);
    case Ease::InCubic: return Cube(t);
    case Ease::OutCubic: return 1 - Cube(rest);
    case Ease::InOutCubic: return t < 0.5f ? 4 * Cube(t) : 1 - 4 * Cube(rest);
    case Ease::OutQuint: return 1 - Square(rest) * Cube(rest);
    case Ease::InCirc: return 1 - std::sqrt(1 - Square(t));
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return 1 - Back(rest);
    // Overshoots early: at t = 0.1 it is 1 + 0.5 * 0.454, about 1.23.
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * PI * 6.5f);
    case Ease::OutBounce: return Bounce(t);
    case Ease::Flash: return 1 - rest * std::exp2(-3 * t);
    case Ease::Step: return 0;
    }
    return t;
}

} // namespace vantrel
