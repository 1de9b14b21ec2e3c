#include "engine/audio/AudioSource.h"
#include "support/engine/EngineTest.h"

#include <malloc.h>

namespace vantrel {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, GroupsLieBelowTheMasterAndOffIsSilent) {
    Mixer& mixer = Mixer::Instance();
    mixer.SetFloat("MusicVolume", -30);
    mixer.SetFloat("SFXVolume", -80);
    const float music = mixer.Gain(MixerGroup::Music);
    mixer.SetFloat("MasterVolume", -20);
    EXPECT_NEAR(mixer.Gain(MixerGroup::Music), music / 10, 1e-6);
    EXPECT_EQ(mixer.Gain(MixerGroup::SFX), 0);
    EXPECT_THROW(mixer.SetFloat("Volume", 0), Error);
}

TEST_F(AudioTest, TheBuiltSoundsPlayOnADeviceAndADamagedOneIsReported) {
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
    const auto heap = [] {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    };
    const size_t before = heap();
    source.Play();
    // The score lasts minutes, which would be tens of megabytes at the device's rate.
    EXPECT_LT(heap() - before, size_t{2} << 20);
    EXPECT_THAT(ConsoleLines, testing::IsEmpty());

    source.Clip = Share(AudioClip{"Empty", "/dev/null"});
    source.Play();
    EXPECT_TRUE(WasLogged("Cannot read the sound Empty"));
}

} // namespace
} // namespace vantrel
