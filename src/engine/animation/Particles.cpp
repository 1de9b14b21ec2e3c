/*
 * Draws bursts and streams from a short list of emissions, keeping no particles. Play adds an
 * emission with a seed and a time span, and Stop brings its end forward. Draw works out from the
 * clock which particle numbers can still be alive, and DrawParticle rebuilds each from the
 * emission's seed and its number. Only the newest emission can still be emitting, because Play
 * stops the one before.
 */
#include "engine/animation/Particles.h"

#include "engine/animation/Decoration.h"
#include "engine/assets/AssetGroups.h"
#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"

#include <limits>

namespace vantrel {

REGISTER_WIDGET(Particles, "particles");

namespace {

// Puts the ends in order, so "400 200" reads as 200 to 400. IsOver and Draw rely on Max being the
// larger.
void ReadRange(Binder& scene, std::string_view attribute, Particles::Range& range) {
    Vec2 ends{range.Min, range.Max};
    scene.Value(attribute, ends);
    range = {std::min(ends.X, ends.Y), std::max(ends.X, ends.Y)};
}

template <class T>
T AnyOf(const std::vector<T>& choices, Random& random) {
    return choices.empty() ? T{} : choices[random.Next() % choices.size()];
}

} // namespace

void Particles::Bind(Binder& scene) {
    CatchesPointers = false;
    Graphic::Bind(scene);
    _sprites = AssetGroups::Instance().Named(scene.Element(), "sprite");
    std::vector<std::string> tints;
    scene.Value("tints", tints);
    for (const std::string& name : tints) {
        const std::optional<vantrel::Color> tint = Templates::Instance().ParseColor(name);
        if (!tint)
            scene.Element().Find("tints")->Fail(name + " is not a colour");
        _tints.push_back(*tint);
    }

    scene.Value("burst", _burst).Value("rate", _rate).Value("duration", _duration).Value("autoplay", _autoplay);
    scene.Value("direction", _direction).Value("spread", _spread).Value("gravity", _gravity).Value("drag", _drag);
    scene.Value("end-scale", _endScale).Value("fade", _fade);
    ReadRange(scene, "life", _lifetime);
    ReadRange(scene, "start-size", StartSize);
    ReadRange(scene, "speed", _speed);
    ReadRange(scene, "spin", _spin);
}

void Particles::OnEnable() {
    if (_autoplay)
        Play();
}

void Particles::Play() {
    if (!IsActiveAndEnabled())
        return;
    Stop();
    std::erase_if(_emissions, [this](const Emission& emission) { return IsOver(emission); });
    const double now = App().Time();
    // Without a rate there is only the burst, and the emission ends as it starts. A rate without a
    // duration runs until Stop.
    const double seconds = _rate <= 0 ? 0 : _duration > 0 ? _duration : std::numeric_limits<double>::infinity();
    _emissions.push_back({DecorationRandom().Next(), now, now + seconds, Node().AnchoredPosition});
}

void Particles::Stop() {
    // Takes the earlier time, so stopping an emission that has already ended does not prolong it.
    if (!_emissions.empty())
        _emissions.back().End = std::min(_emissions.back().End, App().Time());
}

// The newest is enough to ask: earlier ones ended no later than it began, and all share the same
// longest life.
bool Particles::IsPlaying() const {
    return !_emissions.empty() && !IsOver(_emissions.back());
}

bool Particles::IsOver(const Emission& emission) const {
    return App().Time() >= emission.End + _lifetime.Max;
}

void Particles::Draw(Painter& painter, const Rect& rect) const {
    if (!IsPlaying())
        return;
    // How far a particle may get from the source, drag left aside. The default settings give 400 *
    // 1 + 0 + 60 = 460.
    const float reach = _speed.Max * _lifetime.Max + std::abs(_gravity) * _lifetime.Max * _lifetime.Max / 2 +
                        StartSize.Max * std::max(_endScale, 1.0f);
    const Vec2 margin{reach, reach};
    const Transform fromParent = Transform::From({}, Node().Rotation, Node().Scale).Inverse();

    for (const Emission& emission : _emissions) {
        // A stream follows the node, while a pure burst stays behind. The offset is measured in
        // the parent's space, so the node's rotation and scale are undone before it is used here.
        const Vec2 shift = _rate > 0 ? Vec2{} : fromParent.Direction(emission.Origin - Node().AnchoredPosition);
        const Rect source{rect.Min + shift, rect.Size};
        if (IsOver(emission) || !painter.IsVisible({source.Min - margin, source.Size + margin * 2}))
            continue;

        const double age = App().Time() - emission.Start;
        // Burst seeds count down from just below the emission's seed and stream seeds count up
        // from it, so the two never share a particle.
        for (int i = 0; i < _burst && age < _lifetime.Max; ++i)
            DrawParticle(painter, source, emission.Seed - 1 - i, static_cast<float>(age));
        const double emitted = std::min(age, emission.End - emission.Start) * _rate;
        // Skips those that even the longest life has ended. At a rate of 10, a longest life of 1 s
        // and an age of 3.05 s, this is 21 and emitted is 30.5, so numbers 21 to 30 are drawn,
        // aged 0.95 down to 0.05 s.
        const auto firstAlive = static_cast<std::uint64_t>(std::ceil(std::max(age - _lifetime.Max, 0.0) * _rate));
        for (std::uint64_t i = firstAlive; i < emitted; ++i)
            DrawParticle(painter, source, emission.Seed + i, static_cast<float>(age - static_cast<double>(i) / _rate));
    }
}

void Particles::DrawParticle(Painter& painter, const Rect& source, std::uint64_t seed, float age) const {
    // Every frame repeats the same draws. Which draws are made must not depend on the age, or a
    // particle would change its looks in flight.
    Random random(seed);
    const auto draw = [&](Range range) { return random.Range(range.Min, range.Max); };
    const float share = age / draw(_lifetime);
    // Written this way round so that 0 / 0, from a life of no length, is dropped too.
    if (!(share < 1))
        return;

    const Vec2 start = source.At({draw({0, 1}), draw({0, 1})});
    const float angle = (_direction + _spread * draw({-0.5f, 0.5f})) * RADIANS_PER_DEGREE;
    const Vec2 velocity = Vec2{std::cos(angle), std::sin(angle)} * draw(_speed);
    // Under drag the first speed carries ever less far, and the fall levels off.
    const float carried = _drag > 0 ? (1 - std::exp(-_drag * age)) / _drag : age;
    // With a drag of 2, after 1 s carried is 0.43 and the fall is 0.28 times the gravity instead
    // of 0.5.
    const float fallen = _gravity * (_drag > 0 ? (age - carried) / _drag : age * age / 2);
    const Vec2 center = start + velocity * carried + Vec2{0, fallen};

    const float width = draw(StartSize) * Lerp(1, _endScale, share);
    const float degrees = draw(_spin) * (age + draw({0, 1}));
    const Sprite sprite = AnyOf(_sprites, random);
    vantrel::Color color = Color * AnyOf(_tints, random);
    // A fade of 0.3 keeps full opacity up to 70% of the life and is at half by 85%. Zero means no
    // fade, and avoids the division.
    color.A *= _fade > 0 ? Clamp01((1 - share) / _fade) : 1;
    if (sprite)
        painter.Draw(sprite, center, sprite.Size() * (width / sprite.Size().X), degrees, color);
}

} // namespace vantrel
