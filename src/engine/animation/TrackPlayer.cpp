/*
 * Binds a track to the floats, sprite or active state it drives, then writes the keyed value on
 * each Show until Release. The constructor resolves the channel once into pointers, so Show needs
 * no lookup of nodes or components. The first Show after construction or a Release remembers what
 * the node had, and Release puts that back. Numeric channels share one loop over the linked
 * fields, while Active and Sprite link none and have their own branches.
 */
#include "engine/animation/TrackPlayer.h"

#include "engine/assets/AssetGroups.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"

namespace vantrel {

TrackPlayer::TrackPlayer(const Track& track, Node& top)
    : _track(&track), _node(track.NodePath == "." ? &top : top.Find(track.NodePath)) {
    if (!_node)
        Fail("there is no such node");
    Node& node = *_node;
    switch (track.Channel) {
    case Channel::At:
    // At and Move drive the same two floats; they differ only in Show, where Move adds to the
    // node's own position and At replaces it.
    case Channel::Move: Link({&node.AnchoredPosition.X, &node.AnchoredPosition.Y}); break;
    case Channel::Scale:
        if (node.Scale == Vec2{})
            Fail("its keys multiply the node's scale, which is 0");
        Link({&node.Scale.X, &node.Scale.Y});
        break;
    case Channel::Rotation: Link({&node.Rotation}); break;
    case Channel::Size: Link({&node.SizeDelta.X, &node.SizeDelta.Y}); break;
    case Channel::Opacity: Link({&Opacity()}); break;
    case Channel::Tint: {
        Color& color = Require<Graphic>().Color;
        Link({&color.R, &color.G, &color.B});
        break;
    }
    case Channel::Fill: Link({&Require<Image>().FillAmount}); break;
    case Channel::Tiles: Link({&Require<Image>().TileOffset.X, &Require<Image>().TileOffset.Y}); break;
    case Channel::Sprite:
        _image = &Require<Image>();
        // The sprites keep the order of the track's names, because a key holds an index that Show
        // uses on this list.
        for (const std::string& name : track.Sprites)
            if (!_sprites.emplace_back(AssetGroups::Instance().Find(name)))
                Fail("no loaded group has the sprite " + name);
        break;
    case Channel::Active: break;
    }
}

template <class T>
T& TrackPlayer::Require() const {
    T* component = _node->GetComponent<T>();
    if (!component)
        Fail("the node has no " + TypeName(typeid(T)));
    return *component;
}

void TrackPlayer::Fail(std::string_view problem) const {
    throw Error(fmt::format("{}: the track of \"{}\": {}", _track->Where, _track->NodePath, problem));
}

// Slots beyond the given pointers keep a null Value, which is where the loop in Show stops.
void TrackPlayer::Link(std::initializer_list<float*> values) {
    std::ranges::transform(values, _fields.begin(), [](float* value) { return Field{value}; });
}

// A graphic's own alpha will do only while the node has no children; otherwise a CanvasGroup is
// added, so that the children fade too.
float& TrackPlayer::Opacity() const {
    if (auto* group = _node->GetComponent<CanvasGroup>())
        return group->Alpha;
    if (auto* graphic = _node->GetComponent<Graphic>(); graphic && _node->ChildCount() == 0)
        return graphic->Color.A;
    return _node->AddComponent<CanvasGroup>().Alpha;
}

void TrackPlayer::Show(float time) {
    if (!_node)
        return;
    const Channel channel = _track->Channel;
    const Track::Numbers keyed = _track->At(time);
    const bool isFirst = !std::exchange(_isShowing, true);

    if (channel == Channel::Active) {
        if (isFirst)
            _wasActive = _node->IsActiveSelf();
        _node->SetActive(keyed[0] != 0);
    } else if (channel == Channel::Sprite) {
        if (isFirst)
            _ownSprite = _image->Sprite();
        if (const Sprite& sprite = _sprites[static_cast<size_t>(keyed[0])]; sprite != _image->Sprite())
            _image->SetSprite(sprite);
    }

    const bool adds = channel == Channel::Move || channel == Channel::Rotation;
    for (size_t i = 0; i < _fields.size() && _fields[i].Value; ++i) {
        Field& field = _fields[i];
        // A value that differs from the last one written came from elsewhere and becomes the new
        // base. With Move, an own X of 10 and a key of 5 give 15; if other code then sets 20, a
        // key of 6 gives 26. Without the test, each frame would add to its own result.
        if (isFirst || *field.Value != field.Written)
            field.Own = *field.Value;
        field.Written = adds ? field.Own + keyed[i] : channel == Channel::Scale ? field.Own * keyed[i] : keyed[i];
        *field.Value = field.Written;
    }
}

void TrackPlayer::Release() {
    if (!std::exchange(_isShowing, false) || !_node)
        return;
    if (_track->Channel == Channel::Active)
        _node->SetActive(_wasActive);
    else if (_track->Channel == Channel::Sprite)
        _image->SetSprite(_ownSprite);
    // A number that someone else has changed since the last Show is left as it is. The active
    // state and the sprite above are put back regardless.
    for (const Field& field : _fields)
        if (field.Value && *field.Value == field.Written)
            *field.Value = field.Own;
}

void TrackPlayer::NoteReads(Trail& trail) const {
    trail.Note(_track, sizeof(Track));
    trail.Note(_track->Keys.data(), _track->Keys.size() * sizeof(Track::Key));
    for (const Field& field : _fields)
        if (field.Value)
            trail.Note(field.Value, sizeof(float));
    if (_image)
        trail.Note(_image, sizeof(Image));
}

} // namespace vantrel
