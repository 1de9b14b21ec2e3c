#pragma once

#include "framework/mvc/ZController.h"
#include "world/planet/PlanetModel.h"
#include "world/planet/PlanetView.h"

namespace vantrel {

class BaseStationController;
class FactoryController;
class PlanetMenuController;
enum class FactoryLockedState;
enum class IdleCashCollectType;
struct BaseStationUnlockPlanetEventArgs;
struct OnShowPopupEventArgs;
struct SnapToFactoryEventArgs;
struct TutorialPartCompleteEventArgs;
struct WorkerPurchasedEventArgs;

/// Owns everything on the planet, and decides when the next factory and the base station appear.
class PlanetController final : public ZControllerBehaviour<PlanetModel, PlanetView> {
public:
    Event<WorkerPurchasedEventArgs> WorkerPurchasedEvent;
    Event<> OnResetSpaceShipTimerEvent;

    /// In slot order.
    const std::vector<Ref<FactoryController>>& Factories() const { return _factories; }
    /// Empty once it has opened the last factory.
    const Ref<vantrel::BaseStationController>& BaseStationController() const { return _baseStationController; }

    /// For when the player comes back to the game.
    void ReBegin();

private:
    /// The worker of the newest factory whose purchase brings the base station.
    static constexpr int BASE_STATION_WORKER_SLOT = 1;

    void OnBegin() override;
    void OnEnd() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void InitializePlanetMVCs();
    void InitializeFactoryMVCs();
    void DeInitializeFactoryMVCs();
    /// The last factory that is built or can be; the first when there is none.
    int FindLastUnlockedFactory() const;
    void PlanetUnlocked(const BaseStationUnlockPlanetEventArgs& args);
    void ChangeFactoryState(int slotIndex, FactoryLockedState state);
    void ShowTVPopup(int index);

    // PlanetControllerBaseStation.cpp.
    void InitializeBuildingMVCs();
    void DeInitializeBuildingMVCs();
    void ActivateBaseStation();
    void ChangeBaseStationChildIndex();
    /// Shows the base station if the newest factory has its second worker.
    void ControlShowBaseStation();
    void OnBaseStationCloseAnimComplete();

    // PlanetControllerPopups.cpp.
    /// Offers the player what has piled up while they were away.
    void InitPopups();
    /// Whether it was asked for. After a short absence the cash is paid without it.
    bool ShowIdleCashPopup();
    void ShowIdleCashResultPopup(IdleCashCollectType type);
    void ShowOfflineCashManagerOfferPopup();
    void OnIdleCashRewardedAdSuccess();
    void OnPurchaseIAPItemEnded();

    void OnWorkerPurchase(const WorkerPurchasedEventArgs& args);
    void OnSnapToFactory(const SnapToFactoryEventArgs& args);
    void OnShowWorkerClickIndicatorRequested();
    void OnTutorialPartComplete(const TutorialPartCompleteEventArgs& args);
    void OnHidePopup(const OnShowPopupEventArgs& args);

    void OnUFORocketButtonClickEvent(const UFORocketButtonClickedEventArgs& args);
    void ShowRocketPopup(int duration);
    void OnRewardedAdResultCallback(double value);
    void OnResetSpaceShipTimer();

    std::vector<Ref<FactoryController>> _factories;
    Ref<vantrel::BaseStationController> _baseStationController;
    Shared<PlanetMenuController> _planetMenuController;
    bool _isIdleCashPopupReady = false; ///< A purchase has led away from that popup; its reward leads back.
};

} // namespace vantrel
