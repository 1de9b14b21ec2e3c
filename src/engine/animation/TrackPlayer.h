#pragma once

#include "engine/animation/Track.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Prefetch.h"
#include "engine/scene/Node.h"

namespace vantrel {

class Image;

/// Writes one track to one node, and remembers what was there. What others write meanwhile becomes the node's own
/// value.
class TrackPlayer {
public:
    /// Finds the track's node below the animator's. Throws when it, or what the channel needs, is missing.
    TrackPlayer(const Track& track, Node& top);

    void Show(float time);
    /// Puts the node's own value back.
    void Release();
    /// What Show reads beyond the player: the track, its keys and what it writes.
    void NoteReads(Trail& trail) const;

private:
    /// One number of the property.
    struct Field {
        float* Value = nullptr;
        float Own = 0;
        float Written = 0;
    };

    template <class T>
    T& Require() const;
    [[noreturn]] void Fail(std::string_view problem) const;
    void Link(std::initializer_list<float*> values);
    float& Opacity() const;

    const Track* _track;
    Ref<Node> _node;
    std::array<Field, 3> _fields;
    bool _isShowing = false;
    bool _wasActive = false;
    Image* _image = nullptr;
    Sprite _ownSprite;
    std::vector<Sprite> _sprites;
};

} // namespace vantrel
