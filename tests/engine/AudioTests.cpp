#include "engine/audio/AudioSource.h"
#include "support/engine/EngineTest.h"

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

} // namespace
} // namespace vantrel
