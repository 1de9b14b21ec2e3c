/*
 * Plays a template as a video: Play instantiates it below this node, fits it to the room and
 * schedules OnEnded for when the first clip's length has passed. Stop cancels that call and
 * removes the picture. Both the length and the question whether a video exists come from LengthOf,
 * where 0 means none.
 */
#include "engine/animation/VideoPlayer.h"

#include "engine/animation/ClipSet.h"
#include "engine/core/Console.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"

namespace vantrel {

REGISTER_WIDGET(VideoPlayer, "video");

namespace {

float LengthOf(std::string_view video) {
    if (!Templates::Instance().Has(video))
        return 0;
    const Element& element = Templates::Instance().Get(video);
    const auto clips = element.Cached<ClipSet>([&] { return ClipSet(element); });
    return clips->First ? clips->Clips[*clips->First].Length : 0;
}

} // namespace

bool VideoPlayer::HasClip(std::string_view name) {
    return LengthOf(name) > 0;
}

void VideoPlayer::Bind(Binder& scene) {
    scene.Value("clip", Clip);
}

float VideoPlayer::Length() const {
    return LengthOf(Clip);
}

bool VideoPlayer::Play() {
    Stop();
    if (!HasClip(Clip)) {
        Console::Error(fmt::format("There is no video named \"{}\"", Clip));
        return false;
    }
    _picture = Instantiate(Clip, Node());
    const Vec2 room = Node().Size();
    // The smaller ratio keeps the whole picture visible: 1920 by 1080 in a room of 960 by 960 is
    // scaled by 0.5. A size of 0 leaves the scale alone.
    if (const Vec2 size = _picture->Size(); size.X > 0 && size.Y > 0 && room.X > 0 && room.Y > 0)
        _picture->Scale = _picture->Scale * std::min(room.X / size.X, room.Y / size.Y);
    _end = CallAfter(Length(), [this] {
        // Cleared before the event, so that a handler sees IsPlaying as false, and one that calls
        // Play again keeps its new schedule.
        _end = {};
        OnEnded();
    });
    return true;
}

void VideoPlayer::Stop() {
    _end.Stop();
    // The member is emptied first, so a Stop that is called again during the deactivation finds
    // nothing to do.
    if (const Ref<vantrel::Node> picture = std::exchange(_picture, nullptr)) {
        picture->SetActive(false);
        picture->Destroy();
    }
}

} // namespace vantrel
