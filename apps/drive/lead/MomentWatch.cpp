/*
 * Turns what the scene shows into a list of timed moments, one frame at a time. Look first settles
 * which tutorial step runs, then maps what is on the screen to whether it moves; LookAtMovers
 * compares that map with the movers kept from earlier frames and opens or closes moments. Grants
 * are found in the same spirit, by comparing the holdings with the last frame's. Durations are
 * differences between the seconds passed in, so these must come from one clock that does not go
 * back.
 */
#include "MomentWatch.h"

#include "../Holdings.h"
#include "engine/animation/Animator.h"
#include "engine/animation/VideoPlayer.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/ZPopup.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "ui/PopupManager.h"

#include <fmt/format.h>

namespace vantrel {
namespace {

// The index of a mover that is followed but not recorded, because no step runs or the step has run
// before.
constexpr size_t NO_MOMENT = SIZE_MAX;

/// "Core 3", or empty while no step runs.
std::string StepNow() {
    if (!TutorialHelper::IsActive())
        return {};
    const TutorialPartId part = TutorialHelper::InProgressPart();
    const std::optional<std::string> step = TutorialHelper::InProgressStep(part);
    return step ? fmt::format("{} {}", part, *step) : std::string();
}

/// Whether the animator on the node plays a clip that has an end to reach.
bool IsAnimating(const Node& node) {
    const Animator* animator = node.GetComponent<Animator>();
    return animator && animator->IsPlaying();
}

/// Walking only what is active keeps a look at every frame cheap.
std::vector<const ScrollView*> ActiveLists() {
    std::vector<const ScrollView*> lists;
    // A lambda cannot name itself, so it gets itself as the parameter `self` in order to recurse.
    const auto walk = [&](const auto& self, const Node& node) -> void {
        if (const ScrollView* list = node.GetComponent<ScrollView>(); list && list->IsActiveAndEnabled())
            lists.push_back(list);
        for (const auto& child : node.Children())
            if (child->IsActiveSelf())
                self(self, *child);
    };
    walk(walk, App().Scene().Root());
    return lists;
}

} // namespace

void MomentWatch::Look(double seconds) {
    // The step is settled before anything else, so what appears in the same frame as a new step is
    // counted in the new one.
    if (const std::string step = StepNow(); step != _step) {
        // The step's own moment is pushed before others of that step, so the first match is the
        // step itself, and it exists whenever _isFirstRun is set. A step begun at 12.0 and left at
        // 15.5 lasts 3.5.
        if (_isFirstRun)
            std::ranges::find(_moments, _step, &Moment::Step)->Lasts = seconds - _stepBegan;
        _step = step;
        _stepBegan = seconds;
        // The insertion succeeds only once for each name. When a step is played again this is
        // false, and Begin then records nothing for it.
        _isFirstRun = !step.empty() && _stepsSeen.insert(step).second;
        if (_isFirstRun)
            _moments.push_back({.Step = step, .Kind = "step", .What = "-", .At = seconds});
    }

    // What is on the screen, and whether it is still moving.
    std::map<Key, bool> now;
    if (const Ref<IZPopup>& popup = Managers().Popup->CurrentPopup())
        now[{"popup", popup->Node().Path()}] = IsAnimating(popup->Node());
    // The key has the path of the popup, not of the node that plays, so the moment is named
    // VideoPopup. A video that is there but does not play counts as on the screen and still.
    if (const Node* node = App().Scene().Find("VideoPopup/Video")) {
        const VideoPlayer* video = node->GetComponent<VideoPlayer>();
        now[{"video", App().Scene().Find("VideoPopup")->Path()}] = video && video->IsPlaying();
    }
    if (const Node* bubble = App().Scene().Find("TutorialBubble"))
        now[{"bubble", bubble->Path()}] = IsAnimating(*bubble);
    // A list that glides without a finger on it is the camera of a screen of cards.
    for (const ScrollView* list : ActiveLists()) {
        // A list seen for the first time has no earlier position and starts nothing. One that
        // stops is left out of `now`, which ends its moment, so its next glide is a moment of its
        // own.
        const Vec2 position = list->Content().AnchoredPosition;
        const std::string path = list->Node().Path();
        if (const auto last = _lists.find(path); last != _lists.end() && last->second != position)
            now[{"camera", path}] = true;
        _lists[path] = position;
    }
    LookAtMovers(now, seconds);
    LookAtHoldings(seconds);
}

// The new text replaces the old one even when nothing is noted, so a change between steps is not
// blamed on the next step. The first look only stores. When "booster 3" becomes "booster 4", that
// line is new and "booster" is noted; a line that merely vanishes notes nothing, and a frame gives
// one grant at most.
void MomentWatch::LookAtHoldings(double seconds) {
    std::string holdings = DescribeHoldings();
    const std::string last = std::exchange(_holdings, holdings);
    if (last.empty() || holdings == last || _step.empty())
        return;
    // Named by the first line that is new, such as "booster".
    const std::vector<std::string> before = Split(last, '\n');
    for (const std::string& line : Split(holdings, '\n')) {
        if (std::ranges::find(before, line) == before.end()) {
            Note("grant", line.substr(0, line.find(' ')), seconds);
            return;
        }
    }
}

// Begins and ends at the same second, so it lasts 0, and leaves _movers at once, since that map is
// for what stays on the screen.
void MomentWatch::Note(const std::string& kind, const std::string& path, double seconds) {
    const Key key{kind, path};
    Begin(key, seconds);
    End(_movers.at(key), seconds);
    _movers.erase(key);
}

// What is still but present stays in _movers, so a popup that animates again while open does not
// begin a second moment. Only one that is gone for a frame and comes back does.
void MomentWatch::LookAtMovers(const std::map<Key, bool>& now, double seconds) {
    for (auto mover = _movers.begin(); mover != _movers.end();) {
        const auto seen = now.find(mover->first);
        if (seen == now.end() || !seen->second)
            End(mover->second, seconds);
        mover = seen == now.end() ? _movers.erase(mover) : std::next(mover);
    }
    for (const auto& [key, isMoving] : now) {
        if (_movers.contains(key))
            continue;
        Begin(key, seconds);
        // What appears without moving is closed in the same frame and lasts 0.
        if (!isMoving)
            End(_movers.at(key), seconds);
    }
}

// Numbers start at 1, since a missing count is created as 0 and raised before use. Of
// "Canvas/Shop" only "Shop" is kept; without a slash, npos + 1 wraps to 0 and the whole path is.
void MomentWatch::Begin(const Key& key, double seconds) {
    const auto& [kind, path] = key;
    size_t index = NO_MOMENT;
    if (_isFirstRun) {
        index = _moments.size();
        _moments.push_back({.Step = _step,
                            .Kind = kind,
                            .Number = ++_counts[{_step, kind}],
                            .What = path.substr(path.rfind('/') + 1),
                            .Begins = seconds - _stepBegan,
                            .At = seconds});
    }
    _movers[key] = {.Moment = index, .Began = seconds, .IsMoving = true};
}

// Calling it again changes nothing, as the first call clears IsMoving. A mover keeps its index
// when the step changes, so an animation that outlives its step still gets its full length.
void MomentWatch::End(Mover& mover, double seconds) {
    if (mover.IsMoving && mover.Moment != NO_MOMENT)
        _moments[mover.Moment].Lasts = seconds - mover.Began;
    mover.IsMoving = false;
}

} // namespace vantrel
