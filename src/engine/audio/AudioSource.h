#pragma once

#include "engine/audio/Mixer.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// Plays one sound at a time through a group of the mixer: `<audio group="music"/>`. Deactivation stops it.
class AudioSource final : public Component {
public:
    /// Raised with or without a device.
    Event<AudioClip> OnPlay;

    void Bind(Binder& scene) override;

    /// Plays `Clip` from its beginning, cutting off what was playing. Without a clip it only does the latter.
    void Play();
    void Stop();

    Shared<AudioClip> Clip;
    bool Loop = false;
    MixerGroup Group = MixerGroup::SFX;

private:
    void OnDisable() override { Stop(); }
};

} // namespace vantrel
