#pragma once

#include "data/player/ClickRepository.h"
#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

class ZTimer;
struct TutorialPartCompleteEventArgs;

struct ShowWorkerClickIndicatorForTutorialRequestedEventArgs {
    std::string WorkerId;
    Action OnWorkerClickIndicatorBtnProductClicked;
};

struct StartWorldClickEventRequestedEventArgs {
    bool AllowShowBubble = false;
    Action OnWorldClickEventRewardRequested{}; ///< Left for the planet menu to fill.
};

struct FinishWorldClickEventRequestedEventArgs {
    bool IsSuccessfull = false;
};

struct ShowWorkerMalfunctionIndicatorRequestedEventArgs {
    std::string WorkerId;
    Action OnWorkerMalfunctionIndicatorBtnFixClicked; ///< One tap of the repair.
    bool ForTutorial = false;
    bool AllowShowHandAnim = false;
    std::function<void(Ref<Node>)> OnSetWorkerMalfunctionPosition; ///< Where the reward will fly from.
};

struct HideWorkerMalfunctionIndicatorRequestedEventArgs {
    int TapCount = 0;
    double Reward = 0; ///< What a repair is worth, paid or not.
};

struct WorldClickIndicatorWorldClickGiveRewardEventArgs {
    double SectorCashCount = 0;
};

/// Times and pays the planet's three tap events: the invitation to tap a worker, the bubble on the planet that taps
/// charge, and the worker who breaks down. The views draw them and report the taps.
class ClickUIManager final : public ZManager {
public:
    Event<> OnShowWorkerClickIndicatorRequestedEvent;
    Event<ShowWorkerClickIndicatorForTutorialRequestedEventArgs> OnShowWorkerClickIndicatorForTutorialRequestedEvent;
    Event<StartWorldClickEventRequestedEventArgs> OnStartWorldClickEventRequestedEvent;
    Event<FinishWorldClickEventRequestedEventArgs> OnFinishWorldClickEventRequestedEvent;
    Event<ShowWorkerMalfunctionIndicatorRequestedEventArgs> OnShowWorkerMalfunctionIndicatorRequestedEvent;
    Event<HideWorkerMalfunctionIndicatorRequestedEventArgs> OnHideWorkerMalfunctionIndicatorRequestedEvent;
    Event<WorldClickIndicatorWorldClickGiveRewardEventArgs> OnWorldClickIndicatorWorldClickGiveRewardEvent;

    bool AllowShowWorkerClickIndicator() const;
    bool AllowShowWorkerClickIndicatorAnimation(std::string_view workerId) const;
    bool AllowShowWorkerClickIndicatorAnimationLoop() const;
    bool AllowShowWorkerClickIndicatorForTutorial(std::string_view workerId, int workerIndex) const;
    void ShowWorkerClickIndicatorForTutorial(const std::string& workerId, const Action& onClicked);
    /// Whether a tap on a worker may make a product.
    bool AllowSpawnProduct(DateTime lastSpawnTime, float minimumSeconds) const;

    bool IsWorldClickEventActive() const { return _isWorldClickEventActive; }
    bool AllowStartWorldClickEvent() const;
    void StartWorldClickEvent();
    void FinishWorldClickEvent(bool isSuccessful);
    void GiveWorldClickEventReward();
    /// A world click that came due elsewhere starts when the player is back home.
    void OnGameMenuShow();

    bool AllowShowWorkerMalfunctionIndicator() const;
    void ShowWorkerMalfunctionIndicator();
    void ShowWorkerMalfunctionIndicatorForTutorial();
    void HideWorkerMalfunctionIndicator(bool giveReward);
    double CalculateRewardMalfunction() const;
    void WorkerMalfunctionIncreaseTapCount();
    void SetActiveMaltfunctionPosition(Ref<Node> position);

private:
    void OnBegin() override;
    void OnReBegin() override;
    void OnEnd() override;
    void OnTutorialPartComplete(const TutorialPartCompleteEventArgs& args);

    void InitWorkerClick();
    void WorkerClickTimerOnRestart();

    void InitWorldClick();
    void OnReBeginWorldClick();
    void OnEndWorldClick();
    void WorldClickTimerOnStop(float elapsed);
    void StartWorldClickEventIfAllowed();
    void OnResetSpaceShipTimer();
    void ChangeWorldClickEventState(WorldClickState state);

    void InitWorkerMalfunction();
    void OnEndWorkerMalfunction();
    void WorkerMalfunctionTimerOnStop(float elapsed);
    void RequestWorkerMalfunctionIndicator(const std::string& workerId, bool forTutorial);
    void ChangeWorkerMalfunctionState(WorkerMalfunctionState state);

    Shared<ZTimer> _workerClickTimer;
    Shared<ZTimer> _worldClickTimer;
    Shared<ZTimer> _workerMalfunctionTimer;
    Shared<WorldClickDbo> _worldClickDbo;
    Shared<WorkerMalfunctionDbo> _workerMalfunctionDbo;
    bool _isWorldClickEventActive = false;
};

} // namespace vantrel
