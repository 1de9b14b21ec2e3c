#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Element.h"

#include <array>

namespace vantrel {

/// What a track changes. Each is an attribute of <track>.
NAMED_ENUM(Channel, At, Move, Scale, Rotation, Size, Opacity, Tint, Sprite, Fill, Tiles, Active);

/// The keyframes of one property of one node.
struct Track {
    /// As many of them as the channel has; for a sprite, the index of its name.
    using Numbers = std::array<float, 3>;

    struct Key {
        float Time = 0;
        Numbers Value{};
        vantrel::Ease Ease{}; ///< Of the way to this key.
    };

    /// What a track takes from its clip.
    struct Timing {
        float Length = 0;
        bool Loops = false;
        vantrel::Ease Ease = Ease::InOutSine;
    };

    /// Adds a track for each channel of a <track> element.
    static void Read(const Element& element, Timing timing, std::vector<Track>& tracks);

    Numbers At(float time) const;

    std::string NodePath = ".";
    std::string Where;
    vantrel::Channel Channel{};
    std::vector<Key> Keys;
    std::vector<std::string> Sprites;
    float Delay = 0;
    float Period = 0; ///< Of a looping clip, in which the delay wraps around.
};

} // namespace vantrel
