#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Graphic.h"

#include <cstdint>

namespace vantrel {

/// Bursts and streams of sprites: `<particles sprite="Icon_Star" burst="12"/>`. See docs/animation.md.
///
/// Nothing is simulated: a particle's flight follows from its seed and its age, and is worked out only to be drawn.
class Particles final : public Graphic {
public:
    struct Range {
        float Min = 0;
        float Max = 0;
    };

    Range StartSize{40, 60}; ///< Widths, in design units.

    void SetSprite(Sprite sprite) { _sprites = {std::move(sprite)}; }

    /// Starts an emission, unless the node is inactive. The particles of earlier ones fly on.
    void Play();
    /// Ends the emission; those in the air fly on. Deactivation removes them.
    void Stop();
    /// While it emits or has particles in the air.
    bool IsPlaying() const;

    void Draw(Painter& painter, const Rect& rect) const override;
    void Bind(Binder& scene) override;

private:
    struct Emission {
        std::uint64_t Seed;
        double Start;
        double End;
        Vec2 Origin; ///< The node's anchored position then: a burst stays there when the node moves on to the next.
    };

    void OnEnable() override;
    void OnDisable() override { _emissions.clear(); }

    bool IsOver(const Emission& emission) const;
    void DrawParticle(Painter& painter, const Rect& source, std::uint64_t seed, float age) const;

    std::vector<Emission> _emissions;
    std::vector<Sprite> _sprites;
    std::vector<vantrel::Color> _tints;
    int _burst = 0;
    float _rate = 0;
    float _duration = 0;
    bool _autoplay = false;
    Range _lifetime{0.6f, 1};
    Range _speed{200, 400};
    Range _spin;
    float _direction = 90;
    float _spread = 360;
    float _gravity = 0;
    float _drag = 0;
    float _endScale = 1;
    float _fade = 0.3f;
};

} // namespace vantrel
