#include "framework/ui/ZPopup.h"

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "framework/ui/PopupAnimEventHandler.h"

namespace vantrel {
namespace {

/// When the last likeness of a closed popup is gone, in the application's time.
struct LeavingPopups {
    double Until = 0;
};

} // namespace

double IZPopup::SecondsLeaving() {
    return std::max(App().Store<LeavingPopups>().Until - App().Time(), 0.0);
}

void IZPopup::BindBase(Binder& scene) {
    bool closesOnDimmer = false;
    scene(".", _animator)(".", _animEventHandler).Optional("ImgBackgroundSafeArea", _imgBackgroundSafeArea);
    scene.Value("exit", _exitTemplate).Value("close-on-dimmer", closesOnDimmer);
    if (!closesOnDimmer)
        return;
    Ref<vantrel::Node> dimmer;
    scene("Dimmer", dimmer);
    Button& button = dimmer->AddComponent<Button>();
    button.Transition = ButtonTransition::None;
    button.OnClick.Add(this, &IZPopup::HideFromOverlay);
}

void IZPopup::Show() {
    _isClosing = false;
    IZBehaviour::Show();
}

void IZPopup::Hide() {
    if (IsClosing())
        return;
    _isClosing = true;
    // A popup that is still coming in has hardly been seen, and one that closes with the game is not seen at all.
    if (Node().IsActiveInHierarchy() && !_animator->IsPlaying() && !_exitTemplate.empty() && !App().IsPaused())
        LeaveLikeness();
    IZBehaviour::Hide();
}

void IZPopup::AddEvents() {
    _animEventHandler->OnPopupShowAnimationFinishedEvent.Add(this, &IZPopup::OnPopupShowAnimationFinished);
    OnAddEvents();
}

void IZPopup::RemoveEvents() {
    _animEventHandler->OnPopupShowAnimationFinishedEvent.Remove(this, &IZPopup::OnPopupShowAnimationFinished);
    OnRemoveEvents();
}

void IZPopup::LeaveLikeness() {
    auto& exit = Instantiate<Animator>(_exitTemplate, App().Scene().Root());
    vantrel::Node& stage = exit.Node();
    if (const Canvas* canvas = Node().GetComponentInParent<Canvas>())
        stage.AddComponent<Canvas>().SetSortingOrder(canvas->SortingOrder());

    const Ref<vantrel::Node> behind = stage.Find("Behind");
    const Ref<vantrel::Node> window = stage.Find("Window");
    vantrel::Node& likeness = Node().Clone(*window);
    likeness.SetSize(Node().Size());
    likeness.SetWorldPosition(Node().WorldPosition());
    if (vantrel::Node* dimmer = likeness.Find("Dimmer"))
        dimmer->SetParent(*behind);

    // Whoever looks for the popup's nodes by name must not find these.
    stage.Visit([](vantrel::Node& node) { node.SetName({}); });
    const float seconds = exit.Length(exit.State());
    double& until = App().Store<LeavingPopups>().Until;
    until = std::max(until, App().Time() + seconds);
    exit.CallAfter(seconds, [&stage] { stage.Destroy(); });
}

} // namespace vantrel
