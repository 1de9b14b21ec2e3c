#include "WayBack.h"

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

constexpr int LOST_SECONDS = 600;
constexpr int FRAMES_A_SECOND = 20;

/// How the names of those buttons begin, the best first.
constexpr std::string_view WAYS_OUT[] = {"BtnTutorial", "BtnCloseAd", "BtnCancel", "BtnHide", "BtnClose", "BtnDone",
                                         "BtnOk", "BtnClaim", "BtnClickArea", "BtnLeave", "BtnMenu_Home"};

bool IsAtPlanet() {
    const Node* home = App().Scene().Find("PlanetView") ? App().Scene().Find("BtnMenu_Home") : nullptr;
    return home && Reach::ForTap(*home).Point && !Managers().Popup->IsPopupOpen() &&
           States().MainGameState->GetCurrentGameMenuId() == GameMenuId::Home;
}

void TapWayOut(HeadlessHost& game) {
    const std::vector<Ref<Control>> controls = App().Scene().Root().GetComponentsInChildren<Control>();
    for (const std::string_view way : WAYS_OUT)
        for (const Ref<Control>& control : controls)
            if (const Node& node = control->Node();
                node.Name().starts_with(way) && control->IsInteractable() && Reach::ForTap(node).Point)
                return game.Tap(node);
}

} // namespace

void WalkBackToPlanet(HeadlessHost& game) {
    for (int seconds = 0; !IsAtPlanet(); ++seconds) {
        if (seconds > LOST_SECONDS)
            throw Error("there is no way back to the planet");
        TapWayOut(game);
        game.RunFrames(FRAMES_A_SECOND, 1.0f / FRAMES_A_SECOND);
    }
}

} // namespace vantrel
