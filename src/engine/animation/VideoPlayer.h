#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace vantrel {

/// Shows a video, scaled to fit its node: `<video clip="Intro"/>`. A video is a template whose top node has a size and
/// an Animator with a first clip.
class VideoPlayer final : public Component {
public:
    /// The last frame was reached; it stays until Stop.
    Event<> OnEnded;

    static bool HasClip(std::string_view name);

    void Bind(Binder& scene) override;

    /// Plays `Clip` from its start. Logs an error and returns false when there is no such video.
    bool Play();
    /// Clears the picture, without OnEnded. Deactivation does the same.
    void Stop();

    bool IsPlaying() const { return _end.IsRunning(); }
    /// Of `Clip`, in seconds; 0 when there is no such video.
    float Length() const;

    std::string Clip;

private:
    void OnDisable() override { Stop(); }

    Ref<vantrel::Node> _picture;
    Scheduled _end;
};

} // namespace vantrel
