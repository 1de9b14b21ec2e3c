/*
 * Binds a source's group and loop flag, and passes plays and stops to the mixer; without a clip,
 * playing raises no event.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_WIDGET(AudioSource, "audio");

void AudioSource::Bind(Binder& scene) {
    scene.Value("group", Group).Value("loop", Loop);
}

void AudioSource::Play() {
    if (!Clip) {
        Stop();
        return;
    }
    Mixer::Instance().Play(*this, *Clip, Group, Loop);
    OnPlay(*Clip);
}

void AudioSource::Stop() {
    Mixer::Instance().Stop(*this);
}

} // namespace vantrel
