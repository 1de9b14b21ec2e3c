#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/core/Shared.h"
#include "framework/lifecycle/ZManager.h"

#include <map>

namespace vantrel {

class AudioSource;
struct AudioClip;

NAMED_ENUM(MusicAudioType, Theme);
NAMED_ENUM(SFXAudioType, CommonButton, CloseButton, LevelToggleButton, Alarm, WorkerUnlock);

/// Plays the music and the sound effects, and keeps the player's two switches.
class AudioManager final : public ZManagerBehaviour {
public:
    // The switches are stored at once, and heard after SetMixer.
    bool MusicSettings() const;
    void SetMusicSettings(bool isOn);
    bool SFXSettings() const;
    void SetSFXSettings(bool isOn);

    void SetMixer();
    // In decibels. A channel that is switched off stays silent.
    void SetMasterMixerVolume(float volume);
    void SetMusicMixerVolume(float volume);
    void SetSFXMixerVolume(float volume);

    /// From its beginning.
    void PlayAudioMusic(MusicAudioType type);
    /// Cuts off the last effect. The alarm loops beside the others until it is stopped.
    void PlayAudioSFX(SFXAudioType type);
    void StopAlarmAudio();

    void PlayThemeMusic() { PlayAudioMusic(MusicAudioType::Theme); }
    void PlayCommonButtonAudio() { PlayAudioSFX(SFXAudioType::CommonButton); }
    void PlayCloseButtonAudio() { PlayAudioSFX(SFXAudioType::CloseButton); }
    void PlayLevelToggleButtonAudio() { PlayAudioSFX(SFXAudioType::LevelToggleButton); }
    void PlayAlarmAudio() { PlayAudioSFX(SFXAudioType::Alarm); }
    void PlayWorkerUnlockAudio() { PlayAudioSFX(SFXAudioType::WorkerUnlock); }

private:
    void OnBuild() override;
    Routine StartTheme();

    Ref<AudioSource> _musicAudioSource;
    Ref<AudioSource> _sfxAudioSource;
    Ref<AudioSource> _alarmAudioSource;
    std::map<MusicAudioType, Shared<AudioClip>> _musicLibrary;
    std::map<SFXAudioType, Shared<AudioClip>> _sfxLibrary;
};

} // namespace vantrel
