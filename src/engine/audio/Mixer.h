#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

#include <array>

namespace vantrel {

/// Each has the volume "<name>Volume". The other two lie below Master.
NAMED_ENUM(MixerGroup, Master, Music, SFX);

/// The volumes, and the way to the speakers. Until a host opens the device it only keeps its numbers.
class Mixer final : public Object {
public:
    static Mixer& Instance();

    Mixer();
    ~Mixer() override;

    /// A machine without sound gets a notice, and a silent game.
    void OpenDevice();

    /// "MasterVolume", "MusicVolume" or "SFXVolume", in decibels; -80 is silence. Any other name throws.
    void SetFloat(std::string_view parameter, float decibels);
    float GetFloat(std::string_view parameter) const;
    /// The factor by which a group's samples reach the device, from 0 to 1.
    float Gain(MixerGroup group) const;

private:
    friend class AudioSource;
    class Device;

    /// Each source has one voice: a new sound cuts off its last. The music group has one voice in all, which streams
    /// from the clip's file.
    void Play(const Object& source, const AudioClip& clip, MixerGroup group, bool loop);
    void Stop(const Object& source);
    void OnPause(bool paused);

    std::array<float, 3> _decibels{};
    std::unique_ptr<Device> _device;
};

} // namespace vantrel
