/*
 * Draws the current sector's planet in the menu and clears it away while a world-click event runs.
 * The click manager's start and finish events drive this: hiding and showing each change the
 * canvas order at once and replace the running animation in _change.
 */
#include "world/hud/SectorPlanetView.h"

#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "data/player/ClickRepository.h"
#include "economy/taps/ClickUIManager.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "screens/galaxy/SectorPlanetIconComponent.h"
#include "services/analytics/AnalyticService.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

namespace {

// The head-up menu is drawn at 1000, and its disco ball at 1200.
constexpr int ORDER_BEHIND_BALL = 1100;
// Both values keep the planet above the menu; only this one lifts it over the ball.
constexpr int ORDER_BEFORE_BALL = 1300;

} // namespace

REGISTER_COMPONENT(SectorPlanetView);

void SectorPlanetView::Bind(Binder& scene) {
    scene(".", _canvas)("PlanetContainer", _planetContainer)("Orbit", _orbitContainer);
    scene("BtnPlanet", _btnPlanet)("ImgPlanet", _imgPlanet);
}

void SectorPlanetView::OnBegin() {
    _imgPlanet->Show({.PlanetId = Repositories().Sector->CurrentSector()->PlanetId});
    // The menu's view begins first and may already have started the event before this view
    // listens, so the state is checked as well.
    if (Repositories().Click->GetClickDbo<WorldClickDbo>(ClickId::WorldClick)->State == WorldClickState::Active)
        HidePlanetContainer();
    AddEvents();
}

void SectorPlanetView::OnAddEvents() {
    _btnPlanet->AddOnClickListener(this, [] { Analytics().Firebase->HomePlanetButtonClick(); });
    Managers().ClickUI->OnStartWorldClickEventRequestedEvent.Add(this, &SectorPlanetView::HidePlanetContainer);
    Managers().ClickUI->OnFinishWorldClickEventRequestedEvent.Add(this, &SectorPlanetView::ShowPlanetContainer);
}

void SectorPlanetView::OnRemoveEvents() {
    _btnPlanet->RemoveOnClickListener();
    Managers().ClickUI->OnStartWorldClickEventRequestedEvent.RemoveAll(this);
    Managers().ClickUI->OnFinishWorldClickEventRequestedEvent.RemoveAll(this);
}

void SectorPlanetView::HidePlanetContainer() {
    _canvas->SetSortingOrder(ORDER_BEHIND_BALL);
    _change.Kill();
    // The planet goes after 1 second, then the orbit fades for half a second, 1.5 in all.
    _change = Sequence(this)
                  .AppendInterval(1)
                  .AppendCallback(this, [this] { _planetContainer->Scale = {}; })
                  .Append(Tweens::FadeGroup(_orbitContainer, 0, 0.5f));
}

void SectorPlanetView::ShowPlanetContainer() {
    _canvas->SetSortingOrder(ORDER_BEFORE_BALL);
    // A finish within the first second also stops the pending callback, so the planet never
    // vanishes.
    _change.Kill();
    _change =
        Sequence(this).Append(Tweens::FadeGroup(_orbitContainer, 1, 1)).Join(Tweens::Scale(_planetContainer, 1, 1));
}

} // namespace vantrel
