#pragma once

#include "engine/prefs/Preferences.h"

/// What the device remembers of the intro.
namespace vantrel::IntroDataStore {

constexpr std::string_view FINISHED_KEY = "intro_video_play_success";
constexpr std::string_view REPLAY_KEY = "intro_video_replay";

/// It was watched to its end, or skipped.
inline bool IsFinishedSuccess() {
    return Prefs().GetBool(FINISHED_KEY);
}
inline void SetIsFinishedSuccess(bool value) {
    Prefs().SetBool(FINISHED_KEY, value);
}

/// The player wants it at every start.
inline bool IsReplay() {
    return Prefs().GetBool(REPLAY_KEY);
}
inline void SetIsReplay(bool value) {
    Prefs().SetBool(REPLAY_KEY, value);
}

inline void SetIsIntroStarted(bool value) {
    Prefs().SetBool("_intro_is_started", value);
}
inline void SetIsCompleted(bool value) {
    Prefs().SetBool("_intro_is_completed", value);
}
inline void SetElapsedTime(float seconds) {
    Prefs().SetFloat("_intro_elapsed_time", seconds);
}

} // namespace vantrel::IntroDataStore
