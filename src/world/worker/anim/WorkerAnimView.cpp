/*
 * Shows a worker as two pictures, awake and asleep, under an animator driven by three flags.
 * ShowWorker builds the view, gives it its sprites and stretches it over the parent, but sets no
 * state: that is left to a later SetAnimState.
 */
#include "world/worker/anim/WorkerAnimView.h"

#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "services/resources/ResourceUtil.h"
#include "shell/MvcFactory.h"
#include "world/SectorArt.h"
#include "world/worker/WorkerModel.h"

namespace vantrel {

REGISTER_COMPONENT(WorkerAnimView);

void WorkerAnimView::Bind(Binder& scene) {
    scene(".", _animator)("ImgAwake", _imgAwake)("ImgAsleep", _imgAsleep);
}

void WorkerAnimView::SetSprites(std::string_view workerId) {
    const std::string name = ResourceUtil::GetWorkerSpriteInfo(workerId);
    _imgAwake->SetSprite(SectorSprite(name));
    // The sleeping picture is found by suffix alone: a sprite named "A" needs an "A_Sleep" beside
    // it.
    _imgAsleep->SetSprite(SectorSprite(name + "_Sleep"));
}

void WorkerAnimView::SetAnimState(WorkerAnimState state, WorkerType type) {
    // Type3 never has its Sleep flag written. Its Sleep is turned into Normal before the flags
    // below are set, giving Normal true and Boosted false; without that, both would be false.
    if (type != WorkerType::Type3)
        _animator->SetBool(ANIM_KEY_SLEEP, state == WorkerAnimState::Sleep);
    else if (state == WorkerAnimState::Sleep)
        state = WorkerAnimState::Normal;
    _animator->SetBool(ANIM_KEY_NORMAL, state == WorkerAnimState::Normal);
    _animator->SetBool(ANIM_KEY_BOOSTED, state == WorkerAnimState::Boosted);
}

void WorkerAnimView::InitRectTransform() {
    vantrel::Node& node = Node();
    node.AnchorMin = {0, 0};
    node.AnchorMax = {1, 1};
    node.Pivot = {0.5f, 0.5f};
    node.AnchoredPosition = {};
    node.SizeDelta = {};
}

// `animView` is both input and output: the old figure's node is destroyed, then the reference is
// pointed at the new one. An empty reference just skips the destroying.
void WorkerAnimViewUtil::ShowWorker(const WorkerDbo& dbo, Ref<WorkerAnimView>& animView, Node& parent) {
    if (animView)
        animView->Node().Destroy();
    animView = MvcFactory::Instance().CreateView<WorkerAnimView>("AnimView_" + dbo.Id,
                                                                 ResourceUtil::GetMainKey_CurrentSector(), parent);
    animView->SetSprites(dbo.Id);
    animView->InitRectTransform();
}

} // namespace vantrel
