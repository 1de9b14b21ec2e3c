#include "Hands.h"

#include "../Targets.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Reach.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "shell/ManagerContainer.h"
#include "shell/states/MainGameState.h"
#include "shell/states/StateContainer.h"
#include "ui/PopupManager.h"

namespace vantrel {
namespace {

/// Few and long frames get days of play done in minutes. A factory steps only five times a second anyway.
constexpr float FRAME = 0.1f;
constexpr double TAP_SECONDS = 0.2;
/// To take in what has just appeared.
constexpr double LOOK_SECONDS = 0.6;
constexpr double LOST_SECONDS = 600;

/// The names of the buttons that lead out of a popup or a screen, the best first: a reward before a mere close, and
/// a close before what might spend. A button matches by its name, or by the part of it before an underscore. Of two
/// games of one account the player plays the account's.
constexpr std::string_view WAYS_OUT[] = {
    "BtnTutorial",      "BtnCollectWithAd", "BtnClaim",   "BtnDone",      "BtnDecline",    "BtnNotNow",     "BtnCancel",
    "BtnCancelPayment", "BtnHide",          "BtnOk",      "BtnClose",     "BtnCloseStore", "BtnCloseDebug", "BtnBack",
    "BtnClickArea",     "BtnLeave",         "BtnCollect", "BtnMenu_Home", "BtnDownload"};

bool IsWayOut(std::string_view name, std::string_view way) {
    return name.starts_with(way) && (name.size() == way.size() || name[way.size()] == '_');
}

} // namespace

bool Hands::IsShown(std::string_view name) {
    return App().Scene().Find(name) != nullptr;
}

bool Hands::IsAtPlanet() {
    const Node* home = IsShown("PlanetView") ? App().Scene().Find("BtnMenu_Home") : nullptr;
    return home && Reach::ForTap(*home).Point && !Managers().Popup->IsPopupOpen() &&
           States().MainGameState->GetCurrentGameMenuId() == GameMenuId::Home;
}

void Hands::Wait(double seconds) {
    _game.RunFrames(static_cast<int>(std::lround(seconds / FRAME)), FRAME);
}

bool Hands::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    for (double seconds = 0; !condition(); seconds += TAP_SECONDS) {
        if (seconds >= limitSeconds)
            return false;
        Wait(TAP_SECONDS);
    }
    return true;
}

bool Hands::Press(std::string_view name) {
    const Node* node = App().Scene().Find(name);
    return node && Press(*node);
}

bool Hands::Press(const Node& node) {
    const Control* control = node.GetComponent<Control>();
    const std::optional<Vec2> point = Reach::ForTap(node).Point;
    if (!point || (control && !control->IsInteractable()))
        return false;
    _game.TapAt(*point);
    Wait(TAP_SECONDS);
    return true;
}

bool Hands::ScrollAndPress(std::string_view name) {
    constexpr int MOST_SWIPES = 16;
    for (int swipes = 0; swipes < MOST_SWIPES && IsShown(name); ++swipes) {
        if (Press(name))
            return true;
        if (!IsAtPlanet() || !ScrollTowards(HeadlessHost::Find(name)))
            break;
    }
    return false;
}

/// One swipe, in the outermost scroll view that does not have the node near its middle, that can still move towards it
/// and that the finger can reach. It starts where the list itself takes the press, since a menu or a strip in it may
/// cover any other place.
bool Hands::ScrollTowards(const Node& node) {
    constexpr int FINGER = 0;
    constexpr int SWIPE_FRAMES = 2;
    constexpr float NEAR = 150;
    // Well past the drag threshold, or the swipe would be a tap.
    const float shortest = 3 * Input::Instance().DragThreshold;

    const Vec2 target = node.WorldBounds().Center();
    Vec2 from;
    Vec2 distance;
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        const ScrollView* scroll = above->GetComponent<ScrollView>();
        if (!scroll)
            continue;
        const auto axis = scroll->Vertical ? &Vec2::Y : &Vec2::X;
        const Rect view = scroll->Viewport().WorldBounds();
        const Rect content = scroll->Content().WorldBounds();
        const float offCentre = (view.Center() - target).*axis;
        // The last panel may stop short of the middle, and still come clear of what covers the list's end.
        const float wanted =
            std::min(std::max(offCentre, (view.Max() - content.Max()).*axis), (view.Min - content.Min).*axis);
        const std::optional<Vec2> start = Reach::ForDrag(*above).Point;
        if (std::abs(offCentre) < NEAR || std::abs(wanted) < shortest || !start)
            continue;
        // Half the view at most, and never off the screen.
        const float room = (wanted > 0 ? Screen::Size().*axis - (*start).*axis : (*start).*axis) - 1;
        const float longest = std::min(view.Size.*axis / 2, room);
        from = *start;
        distance = {};
        distance.*axis = std::clamp(wanted, -longest, longest);
    }
    if (distance == Vec2{})
        return false;

    // The finger rests before it lifts, or the list would fly on.
    Input& input = Input::Instance();
    input.Press(FINGER, from);
    for (int frame = 0; frame <= SWIPE_FRAMES; ++frame) {
        input.Move(FINGER, from + distance * (static_cast<float>(frame) / SWIPE_FRAMES));
        Wait(FRAME);
    }
    Wait(TAP_SECONDS);
    input.Release(FINGER, from + distance);
    Wait(TAP_SECONDS);
    return true;
}

bool Hands::Open(std::string_view name, std::string_view opened) {
    if (!ScrollAndPress(name))
        return false;
    do
        Wait(LOOK_SECONDS);
    while (SitThroughAd());
    return IsShown(opened);
}

bool Hands::SitThroughAd() {
    if (IsShown("AdCloseHint"))
        return Press("BtnCloseAd");
    return IsShown("BtnCloseAd") || IsShown("InterstitialAdLoadingOverlay");
}

void Hands::ReturnToPlanet() {
    for (double seconds = 0; !IsAtPlanet(); seconds += LOOK_SECONDS) {
        if (seconds > LOST_SECONDS)
            throw Error("there is no way back to the planet");
        Wait(LOOK_SECONDS);
        if (!SitThroughAd())
            TakeWayOut();
    }
}

/// Whatever lies in front, a popup or a screen, the tutorial's own layer or a sheet of the platform's.
void Hands::TakeWayOut() {
    const std::vector<Target> targets = TargetsAt({0.5f, 0.5f});
    for (const std::string_view way : WAYS_OUT)
        for (const auto& [node, point] : targets)
            if (const Control* control = node->GetComponent<Control>();
                control && control->IsInteractable() && IsWayOut(node->Name(), way)) {
                _game.TapAt(point);
                Wait(TAP_SECONDS);
                return;
            }
}

} // namespace vantrel
