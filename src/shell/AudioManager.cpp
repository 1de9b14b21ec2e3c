/*
 * Plays music, effects and the alarm through three audio sources, and sets the mixer's volumes
 * from two stored switches. Building creates the sources, fills a clip library for each enum,
 * applies the volumes and starts the theme. A play call then looks its clip up by type, puts it on
 * a source and starts that source, so building has to come first.
 */
#include "shell/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Binder.h"
#include "framework/log/ZLog.h"

namespace vantrel {

REGISTER_COMPONENT(AudioManager);

namespace {

// The player's choices are stored under these two keys; under another key they would fall back to
// on.
constexpr std::string_view MUSIC_KEY = "Music";
constexpr std::string_view SFX_KEY = "SFX";

// Decibels.
constexpr float VOLUME_MASTER_DEFAULT = 0;
constexpr float VOLUME_MUSIC_DEFAULT = -30;
constexpr float VOLUME_SFX_DEFAULT = -20;
// Takes the place of the requested volume while a switch is off.
constexpr float VOLUME_OFF = -80;

/// A clip that is missing plays as silence.
template <class Type>
std::map<Type, Shared<AudioClip>> LoadLibrary(const std::string& suffix) {
    std::map<Type, Shared<AudioClip>> library;
    for (const Type type : EnumValues<Type>()) {
        const std::string name = ToString(type) + suffix;
        library[type] = AudioClip::Find(name);
        // The empty entry stays in the map, so a later at() finds the type and does not throw.
        if (!library[type])
            ZLog::Error("AudioManager: There is no sound " + name, ZLogName::ResourceService);
    }
    return library;
}

AudioSource& AddSource(Node& parent, std::string name, MixerGroup group, bool loop) {
    auto& source = parent.AddChild(std::move(name)).AddComponent<AudioSource>();
    source.Group = group;
    source.Loop = loop;
    return source;
}

} // namespace

void AudioManager::OnBuild() {
    // The sources are made once. A second build reuses them, but loads the libraries, sets the
    // volumes and starts the theme again.
    if (!_musicAudioSource) {
        _musicAudioSource = AddSource(Node(), "MusicAudioSource", MixerGroup::Music, true);
        _sfxAudioSource = AddSource(Node(), "SFXAudioSource", MixerGroup::SFX, false);
        _alarmAudioSource = AddSource(Node(), "AlarmAudioSource", MixerGroup::SFX, true);
    }
    _musicLibrary = LoadLibrary<MusicAudioType>("_MusicAudioData");
    _sfxLibrary = LoadLibrary<SFXAudioType>("_SFXAudioData");
    SetMixer();
    StartRoutine(StartTheme());
}

Routine AudioManager::StartTheme() {
    co_await EndOfFrame();
    PlayThemeMusic();
}

bool AudioManager::MusicSettings() const {
    return Prefs().GetBool(MUSIC_KEY, true);
}

void AudioManager::SetMusicSettings(bool isOn) {
    Prefs().SetBool(MUSIC_KEY, isOn);
}

bool AudioManager::SFXSettings() const {
    return Prefs().GetBool(SFX_KEY, true);
}

void AudioManager::SetSFXSettings(bool isOn) {
    Prefs().SetBool(SFX_KEY, isOn);
}

void AudioManager::SetMixer() {
    SetMasterMixerVolume(VOLUME_MASTER_DEFAULT);
    SetMusicMixerVolume(VOLUME_MUSIC_DEFAULT);
    SetSFXMixerVolume(VOLUME_SFX_DEFAULT);
}

// No switch governs the master volume, so the value passes through as given.
void AudioManager::SetMasterMixerVolume(float volume) {
    Mixer::Instance().SetFloat("MasterVolume", volume);
}

// The switch is read at the time of the call: with music on, -30 goes to the mixer as it is, with
// music off -80 goes instead.
void AudioManager::SetMusicMixerVolume(float volume) {
    Mixer::Instance().SetFloat("MusicVolume", MusicSettings() ? volume : VOLUME_OFF);
}

void AudioManager::SetSFXMixerVolume(float volume) {
    Mixer::Instance().SetFloat("SFXVolume", SFXSettings() ? volume : VOLUME_OFF);
}

void AudioManager::PlayAudioMusic(MusicAudioType type) {
    _musicAudioSource->Clip = _musicLibrary.at(type);
    _musicAudioSource->Play();
}

void AudioManager::PlayAudioSFX(SFXAudioType type) {
    // The alarm has a looping source of its own, so another effect does not replace its clip. Both
    // sources are in the SFX group, so the one switch silences both.
    AudioSource& source = type == SFXAudioType::Alarm ? *_alarmAudioSource : *_sfxAudioSource;
    source.Clip = _sfxLibrary.at(type);
    source.Play();
}

void AudioManager::StopAlarmAudio() {
    _alarmAudioSource->Stop();
}

} // namespace vantrel
