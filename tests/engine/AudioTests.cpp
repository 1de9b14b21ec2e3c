/*
 * Checks the mixer's volumes and the playing of sounds with and without a working device. The
 * driver is chosen through environment variables, which have to be set before OpenDevice is
 * called. Problems are expected as lines on the game's console, so several tests look at what was
 * written there, or at the absence of anything.
 */
#include "engine/audio/AudioSource.h"
#include "support/engine/EngineTest.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace vantrel {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, GroupsLieBelowTheMasterAndOffIsSilent) {
    Mixer& mixer = Mixer::Instance();
    mixer.SetFloat("MusicVolume", -30);
    mixer.SetFloat("SFXVolume", -80);
    const float music = mixer.Gain(MixerGroup::Music);
    mixer.SetFloat("MasterVolume", -20);
    // 20 decibels less divide the amplitude by 10.
    EXPECT_NEAR(mixer.Gain(MixerGroup::Music), music / 10, 1e-6);
    // -80 counts as off and gives exactly 0, not the tiny gain of the formula.
    EXPECT_EQ(mixer.Gain(MixerGroup::SFX), 0);
    EXPECT_THROW(mixer.SetFloat("Volume", 0), Error);
}

/// What the call writes to stderr, below the game's console.
template <class Call>
std::string StderrOf(Call call) {
    // An array and not a literal, as mkstemp writes the name it has chosen into it.
    char name[] = "/tmp/vantrel-stderr-XXXXXX";
    const int file = mkstemp(name);
    // The file lives on until its descriptor is closed, and no name is left behind.
    unlink(name);
    // Sends earlier text to the real stderr before the switch. The second flush, before the way
    // back, puts the call's own text into the file.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(file, STDERR_FILENO);
    call();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::string written(4096, '\0');
    // Read from offset 0, because writing has moved the file's position to its end. A failed read
    // gives -1 and is taken as empty.
    written.resize(static_cast<size_t>(std::max<ssize_t>(pread(file, written.data(), written.size(), 0), 0)));
    close(file);
    return written;
}

TEST_F(AudioTest, ADeviceThatCannotBeOpenedIsNoticedOnceInTheGamesOwnWords) {
    // A card that no machine has, found through the same library as a missing first card.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "plughw:CARD=NoSuchCard", 1);
    const std::string written = StderrOf([] { Mixer::Instance().OpenDevice(); });
    unsetenv("AUDIODEV");
    EXPECT_EQ(written, "");
    EXPECT_THAT(ConsoleLines, testing::ElementsAre(testing::StartsWith("There will be no sound: ")));
    // It plays on, silently.
    auto& source = *Build("<audio/>").GetComponent<AudioSource>();
    source.Clip = AudioClip::Find("CommonButton_SFXAudioData");
    source.Play();
}

TEST_F(AudioTest, TheBuiltSoundsPlayOnADeviceAndADamagedOneIsReported) {
    // The dummy driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer::Instance().OpenDevice();
    auto& source = *Build("<audio/>").GetComponent<AudioSource>();
    for (const char* name : {"Theme_MusicAudioData", "CommonButton_SFXAudioData", "CloseButton_SFXAudioData",
                             "LevelToggleButton_SFXAudioData", "Alarm_SFXAudioData", "WorkerUnlock_SFXAudioData"}) {
        source.Clip = AudioClip::Find(name);
        EXPECT_TRUE(source.Clip) << name;
        source.Play();
    }
    EXPECT_THAT(ConsoleLines, testing::IsEmpty());

    EXPECT_FALSE(AudioClip::Find("Lost"));
    // Reads as an empty file, which is no valid sound.
    source.Clip = Share(AudioClip{"Empty", "/dev/null"});
    source.Play();
    EXPECT_TRUE(WasLogged("Cannot read the sound Empty"));
}

TEST_F(AudioTest, MusicIsReadAsItPlaysAndNotHeldDecoded) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer::Instance().OpenDevice();
    auto& source = *Build("<audio/>").GetComponent<AudioSource>();
    source.Clip = AudioClip::Find("Theme_MusicAudioData");
    source.Group = MixerGroup::Music;
    source.Loop = true;
    // A large decoded buffer would be mapped separately, so hblkhd has to be counted to notice it.
    const auto heap = [] {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    };
    const size_t before = heap();
    source.Play();
    // The score lasts minutes, which would be tens of megabytes at the device's rate.
    EXPECT_LT(heap() - before, size_t{2} << 20);
    EXPECT_THAT(ConsoleLines, testing::IsEmpty());

    // Music is opened as a stream, and an unreadable one has to be reported on that path as well.
    source.Clip = Share(AudioClip{"Empty", "/dev/null"});
    source.Play();
    EXPECT_TRUE(WasLogged("Cannot read the sound Empty"));
}

} // namespace
} // namespace vantrel
