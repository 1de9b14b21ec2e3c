/*
 * Gets the player home by pressing one button that leads out, letting a second of game time pass
 * and looking again. WalkBackToPlanet repeats this until IsAtPlanet holds, and gives up with an
 * exception when it takes too long.
 */
#include "WayBack.h"

#include "Targets.h"
#include "backend/PlayFabDataStore.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Reach.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "shell/ManagerContainer.h"
#include "shell/states/MainGameState.h"
#include "shell/states/StateContainer.h"
#include "ui/PopupManager.h"

namespace vantrel {
namespace {

// Counted in rounds of the loop, each a second of game time, not by a real clock.
constexpr int LOST_SECONDS = 600;
constexpr int PATIENT_SECONDS = 120;
constexpr int FRAMES_A_SECOND = 20;

/// How the names of those buttons begin, the best first.
constexpr std::string_view WAYS_OUT[] = {"BtnTutorial", "BtnCloseAd",   "BtnCancel",  "BtnHide",     "BtnClose",
                                         "BtnBack",     "BtnNotNow",    "BtnDecline", "BtnDone",     "BtnOk",
                                         "BtnClaim",    "BtnClickArea", "BtnLeave",   "BtnMenu_Home"};

// Seeing the planet is not enough: the home menu must be current, no popup open, and a tap must be
// able to reach the home button, which something lying over it prevents.
bool IsAtPlanet() {
    const Node* home = App().Scene().Find("PlanetView") ? App().Scene().Find("BtnMenu_Home") : nullptr;
    return home && !Managers().Popup->IsPopupOpen() &&
           States().MainGameState->GetCurrentGameMenuId() == GameMenuId::Home && Reach::ForTap(*home).Point;
}

// The names are the outer loop, so their order decides and not that of the targets: with BtnOk and
// BtnClose both in reach, BtnClose is tapped. Names match by their beginning, so BtnCloseAd has to
// stand before BtnClose to come first.
void TapWayOut(HeadlessHost& game) {
    const std::vector<Target> targets = TargetsAt({0.5f, 0.5f});
    for (const std::string_view way : WAYS_OUT)
        for (const auto& [node, point] : targets)
            if (const Control* control = node->GetComponent<Control>();
                control && control->IsInteractable() && node->Name().starts_with(way))
                return game.TapAt(point);
}

} // namespace

// The restart is tied to one exact second, so it happens at most once in a walk, and only if the
// tutorial still blocks a player who is not logged in.
void WalkBackToPlanet(HeadlessHost& game) {
    for (int seconds = 0; !IsAtPlanet(); ++seconds) {
        if (seconds > LOST_SECONDS)
            throw Error("there is no way back to the planet");
        // Some of the tutorial's steps need the backend, and only a start logs in.
        if (seconds == PATIENT_SECONDS && App().Scene().Find("TutorialBlocker") &&
            !PlayFabDataStore::Instance().LoggedIn)
            game.Restart();
        TapWayOut(game);
        game.RunFrames(FRAMES_A_SECOND, 1.0f / FRAMES_A_SECOND);
    }
}

} // namespace vantrel
