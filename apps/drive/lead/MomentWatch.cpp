#include "MomentWatch.h"

#include "engine/animation/Animator.h"
#include "engine/animation/VideoPlayer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/ZPopup.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "ui/PopupManager.h"

#include <fmt/format.h>

namespace vantrel {
namespace {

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

std::string Key(std::string_view kind, std::string_view what) {
    return fmt::format("{}\t{}", kind, what);
}

} // namespace

void MomentWatch::Look(double seconds) {
    if (const std::string step = StepNow(); step != _step) {
        if (_isFirstRun) {
            Moment& ended = *std::ranges::find(_moments, _step, &Moment::Step);
            ended.Lasts = seconds - _stepBegan;
            ended.IsOver = true;
        }
        _step = step;
        _stepBegan = seconds;
        _isFirstRun = !step.empty() && _stepsSeen.insert(step).second;
        if (_isFirstRun)
            _moments.push_back({.Step = step, .Kind = "step", .What = "-", .At = seconds});
    }

    // What is on the screen, and whether it is still moving.
    std::map<std::string, bool> now;
    if (const Ref<IZPopup>& popup = Managers().Popup->CurrentPopup())
        now[Key("popup", popup->Node().Name())] = IsAnimating(popup->Node());
    if (const Node* node = App().Scene().Find("VideoPopup/Video")) {
        const VideoPlayer* video = node->GetComponent<VideoPlayer>();
        now[Key("video", "VideoPopup")] = video && video->IsPlaying();
    }
    if (const Node* bubble = App().Scene().Find("TutorialBubble"))
        now[Key("bubble", "TutorialBubble")] = IsAnimating(*bubble);
    // A list that glides without a finger on it is the camera of a screen of cards.
    for (const ScrollView* list : ActiveLists()) {
        const Vec2 position = list->Content().AnchoredPosition;
        const std::string path = list->Node().Path();
        const auto last = _lists.find(path);
        if (last != _lists.end() && (last->second.first != position.X || last->second.second != position.Y))
            now[Key("camera", path)] = true;
        _lists[path] = {position.X, position.Y};
    }
    LookAtMovers(now, seconds);
}

void MomentWatch::LookAtMovers(const std::map<std::string, bool>& now, double seconds) {
    for (auto mover = _movers.begin(); mover != _movers.end();) {
        const auto seen = now.find(mover->first);
        if (seen == now.end() || !seen->second)
            End(mover->second, seconds);
        mover = seen == now.end() ? _movers.erase(mover) : std::next(mover);
    }
    for (const auto& [key, isMoving] : now) {
        if (_movers.contains(key))
            continue;
        const size_t tab = key.find('\t');
        std::string what = key.substr(tab + 1);
        what = what.substr(what.rfind('/') + 1);
        Begin(key, key.substr(0, tab), what, seconds);
        if (!isMoving)
            End(_movers.at(key), seconds);
    }
}

void MomentWatch::Begin(const std::string& key, const std::string& kind, const std::string& what, double seconds) {
    size_t index = NO_MOMENT;
    if (_isFirstRun) {
        index = _moments.size();
        _moments.push_back({.Step = _step,
                            .Kind = kind,
                            .Number = ++_counts[{_step, kind}],
                            .What = what,
                            .Begins = seconds - _stepBegan,
                            .At = seconds});
    }
    _movers[key] = {.Moment = index, .Began = seconds, .IsMoving = true};
}

void MomentWatch::End(Mover& mover, double seconds) {
    if (mover.IsMoving && mover.Moment != NO_MOMENT) {
        _moments[mover.Moment].Lasts = seconds - mover.Began;
        _moments[mover.Moment].IsOver = true;
    }
    mover.IsMoving = false;
}

} // namespace vantrel
