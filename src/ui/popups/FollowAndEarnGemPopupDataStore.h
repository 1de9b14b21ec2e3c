#pragma once

#include "engine/core/Application.h"
#include "engine/prefs/Preferences.h"

namespace vantrel {

/// How far the player has come with the invitation to the contest.
struct FollowAndEarnGemPopupDataStore {
    static FollowAndEarnGemPopupDataStore& Instance() { return App().Store<FollowAndEarnGemPopupDataStore>(); }

    static bool IsClickJoin() { return Prefs().GetBool("FollowAndEarnGemPopupIsClickJoin"); }
    static void SetIsClickJoin(bool value) { Prefs().SetBool("FollowAndEarnGemPopupIsClickJoin", value); }
    /// The return from the contest's page has been reported.
    static bool IsEventSent() { return Prefs().GetBool("FollowAndEarnGemPopupIsEventSent"); }
    static void SetIsEventSent(bool value) { Prefs().SetBool("FollowAndEarnGemPopupIsEventSent", value); }
    /// 0 until the game has begun once with the first parts of the tutorial complete.
    static int GameCounter() { return Prefs().GetInt("FollowAndEarnGemPopupGameCounter"); }
    static void SetGameCounter(int value) { Prefs().SetInt("FollowAndEarnGemPopupGameCounter", value); }

    /// Never cleared, so the popup shows once in a run at most.
    bool IsPopupOpen = false;
};

} // namespace vantrel
