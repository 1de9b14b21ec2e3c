#include "engine/audio/Mixer.h"

#include "engine/core/Application.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <cmath>
#include <map>

namespace vantrel {
namespace {

/// The amplifier behind the mixer. The game's usual -30 dB and -20 dB come out as a comfortable level, and the scores'
/// peaks leave room for the music, an effect and the alarm at once.
constexpr float OUTPUT_DECIBELS = 20;
constexpr int SAMPLE_RATE = 44'100;
constexpr int BUFFER_SAMPLES = 1024;

size_t IndexOf(std::string_view parameter) {
    for (const MixerGroup group : EnumValues<MixerGroup>())
        if (parameter == ToString(group) + "Volume")
            return static_cast<size_t>(group);
    throw Error(fmt::format("The mixer has no parameter named {}", parameter));
}

/// The sound library that SDL may use prints to stderr whatever it looks for and does not find, a card on a machine
/// that has none among them, before SDL tries the next way to the speakers. What comes of it all is the game's to say.
void KeepQuiet(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
               ...) {}

} // namespace

class Mixer::Device {
public:
    struct Voice {
        Lifetime Source;
        MixerGroup Group{};
    };

    Device() {
        snd_lib_error_set_handler(KeepQuiet);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            throw Error(SDL_GetError());
        if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES) != 0) {
            const std::string problem = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw Error(problem);
        }
    }

    ~Device() {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        _samples.clear();
        _music.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// Null, after one error, for a clip that cannot be read.
    Mix_Chunk* SamplesOf(const AudioClip& clip) {
        const auto [entry, isNew] = _samples.try_emplace(clip.Path, nullptr, Mix_FreeChunk);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(clip.Path.c_str()));
            if (!entry->second)
                Console::Error(fmt::format("Cannot read the sound {}: {}", clip.Name, SDL_GetError()));
        }
        return entry->second.get();
    }

    /// Null, after one error, for a clip that cannot be read. Only one is kept: the last played.
    Mix_Music* MusicOf(const AudioClip& clip) {
        if (clip.Path != _musicPath) {
            Mix_HaltMusic();
            _music.reset(Mix_LoadMUS(clip.Path.c_str()));
            _musicPath = clip.Path;
            if (!_music)
                Console::Error(fmt::format("Cannot read the sound {}: {}", clip.Name, SDL_GetError()));
        }
        return _music.get();
    }

    void ApplyGains(const Mixer& mixer) const {
        for (int channel = 0; channel < MIX_CHANNELS; ++channel)
            Mix_Volume(channel, Volume(mixer, Voices[channel].Group));
        Mix_VolumeMusic(Volume(mixer, MixerGroup::Music));
    }

    std::array<Voice, MIX_CHANNELS> Voices;
    /// Of what plays as music.
    Lifetime MusicSource;

private:
    static int Volume(const Mixer& mixer, MixerGroup group) {
        return static_cast<int>(std::lround(mixer.Gain(group) * MIX_MAX_VOLUME));
    }

    std::map<std::string, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> _samples;
    /// Music is read from its file as it plays: decoded whole, a score takes tens of megabytes.
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> _music{nullptr, Mix_FreeMusic};
    std::string _musicPath;
};

Mixer& Mixer::Instance() {
    return App().Store<Mixer>();
}

Mixer::Mixer() {
    App().OnPause.Add(this, &Mixer::OnPause);
}

Mixer::~Mixer() = default;

void Mixer::OpenDevice() {
    try {
        if (!_device)
            _device = std::make_unique<Device>();
    } catch (const Error& error) {
        Console::Notice(fmt::format("There will be no sound: {}", error.what()));
    }
}

void Mixer::SetFloat(std::string_view parameter, float decibels) {
    _decibels[IndexOf(parameter)] = decibels;
    if (_device)
        _device->ApplyGains(*this);
}

float Mixer::GetFloat(std::string_view parameter) const {
    return _decibels[IndexOf(parameter)];
}

float Mixer::Gain(MixerGroup group) const {
    const float own = group == MixerGroup::Master ? 0 : _decibels[static_cast<size_t>(group)];
    const float decibels = _decibels[static_cast<size_t>(MixerGroup::Master)] + own;
    return decibels <= -80 ? 0 : std::min(std::pow(10.0f, (decibels + OUTPUT_DECIBELS) / 20), 1.0f);
}

void Mixer::Play(const Object& source, const AudioClip& clip, MixerGroup group, bool loop) {
    Stop(source);
    if (group == MixerGroup::Music) {
        Mix_Music* music = _device ? _device->MusicOf(clip) : nullptr;
        if (!music)
            return;
        _device->MusicSource = source.Life();
        _device->ApplyGains(*this);
        // Played once, or again and again.
        Mix_PlayMusic(music, loop ? -1 : 1);
        return;
    }
    Mix_Chunk* samples = _device ? _device->SamplesOf(clip) : nullptr;
    const int channel = samples ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0)
        return;
    _device->Voices[channel] = {source.Life(), group};
    _device->ApplyGains(*this);
    Mix_PlayChannel(channel, samples, loop ? -1 : 0);
}

void Mixer::Stop(const Object& source) {
    if (_device && _device->MusicSource == source.Life())
        Mix_HaltMusic();
    for (int channel = 0; _device && channel < MIX_CHANNELS; ++channel)
        if (_device->Voices[channel].Source == source.Life())
            Mix_HaltChannel(channel);
}

void Mixer::OnPause(bool paused) {
    if (!_device)
        return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

} // namespace vantrel
