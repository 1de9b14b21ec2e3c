#include "tutorial/overlay/DimmingUIContainer.h"

#include "engine/core/Application.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/overlay/DimmingProcessCamera.h"
#include "tutorial/overlay/TutorialUIContainer.h"

namespace vantrel {
namespace {

constexpr float SHADE_OPACITY = 0.5f;
constexpr float SHADE_FADE_SECONDS = 0.5f;
/// The frame at whose end the mask is cut: the second after the request, or later for targets known to animate.
constexpr int FRAMES_BEFORE_CAPTURE = 2;
constexpr int ANIMATION_FRAMES_BEFORE_CAPTURE = 95;
/// A target is at rest when its corners move less than this in a frame.
constexpr float RESTING_DISTANCE = 0.5f;
/// A mask is out of date when they have moved further than an idle bob or pulse takes them.
constexpr float STALE_DISTANCE = 24;

/// Where some nodes were at one moment.
class Places {
public:
    explicit Places(const std::vector<Ref<Node>>& nodes) {
        for (const Ref<Node>& node : nodes)
            _places.emplace_back(node, node ? node->WorldBounds() : Rect());
    }

    /// Whether all are active, and no further than that from where they were.
    bool HoldWithin(float distance) const {
        return std::ranges::all_of(_places, [distance](const auto& place) {
            const auto& [node, then] = place;
            if (!node || !node->IsActiveInHierarchy())
                return false;
            const Rect now = node->WorldBounds();
            return (now.Min - then.Min).Length() <= distance && (now.Max() - then.Max()).Length() <= distance;
        });
    }

private:
    std::vector<std::pair<Ref<Node>, Rect>> _places;
};

} // namespace

REGISTER_COMPONENT(TutorialDimmingProcessor);
REGISTER_COMPONENT(DimmingUIContainer);

std::vector<Ref<Node>> TutorialDimmingProcessor::GetFoundObjects() {
    std::vector<Ref<vantrel::Node>> objects = GetObjects();
    objects.erase(std::ranges::find(objects, nullptr), objects.end());
    return objects;
}

std::vector<Ref<Node>> TutorialDimmingProcessor::GetObjects() {
    std::vector<Ref<vantrel::Node>> objects;
    for (const std::string& name : Data().MaskableObjectIdList)
        objects.emplace_back(App().Scene().Find(name));
    return objects;
}

void DimmingUIContainer::Bind(Binder& scene) {
    scene(".", _processor)("ImgDimming", _mask);
}

void DimmingUIContainer::OnShow() {
    Managers().Tutorial->OnTutorialStepCompleteEvent.Add(this, &DimmingUIContainer::ClearDimming);
}

void DimmingUIContainer::OnHide() {
    Managers().Tutorial->OnTutorialStepCompleteEvent.RemoveAll(this);
}

void DimmingUIContainer::OnDimmingActivateRequest(const DimmingActivateRequestEventArgs& e) {
    if (_cachedDimmingData && e.StepDbo->MaskData == _cachedDimmingData)
        return;
    // A step that was rolled back never completed, and has left its mask behind.
    ClearDimming();
    if (!e.StepDbo->AllowShowMask())
        return;
    _cachedDimmingData = e.StepDbo->MaskData;
    _processor->SetData({_cachedDimmingData->MaskableObjects});
    _routine = StartRoutine(KeepTargetsLit());
}

Routine DimmingUIContainer::KeepTargetsLit() {
    const int frames = _cachedDimmingData->IsWaitingAnimation ? ANIMATION_FRAMES_BEFORE_CAPTURE : FRAMES_BEFORE_CAPTURE;
    for (int frame = 1; frame < frames; ++frame)
        co_await EndOfFrame();
    // A target that moves in, or comes late, would leave the light where it is not: the mask is cut when the targets
    // have held still for a frame, and again when they move, or when another of them is found.
    for (;;) {
        const std::vector<Ref<vantrel::Node>> targets = _processor->GetFoundObjects();
        const Places places(targets);
        co_await EndOfFrame();
        if (!places.HoldWithin(RESTING_DISTANCE))
            continue;
        CreateMask(targets);
        while (places.HoldWithin(STALE_DISTANCE) && _processor->GetFoundObjects().size() == targets.size())
            co_await EndOfFrame();
        ClearMask();
    }
}

void DimmingUIContainer::CreateMask(const std::vector<Ref<vantrel::Node>>& targets) {
    _mask->SetSprite(DimmingProcessCamera::TakeScreenShot(targets));
    // The picture is of the whole screen, whatever the safe area leaves of it.
    _mask->Node().SetWorldPosition({});
    _mask->Node().SetActive(true);
    _mask->SetAlpha(0);
    _fade = Tweens::Fade(_mask, SHADE_OPACITY, SHADE_FADE_SECONDS);
}

void DimmingUIContainer::ClearMask() {
    _fade.Kill();
    _mask->SetSprite(Sprite());
    _mask->Node().SetActive(false);
}

void DimmingUIContainer::ClearDimming() {
    _routine.Stop();
    _cachedDimmingData = {};
    ClearMask();
}

} // namespace vantrel
