#pragma once

#include "framework/mvc/ZController.h"
#include "world/basestation/BaseStationView.h"

namespace vantrel {

/// The building through which the player buys the way to the next factory. Its template is "BaseStation"; prices,
/// payment and saving are the BaseStationManager's.
class BaseStationController final : public ZControllerBehaviour<BaseStationModel, BaseStationView> {
public:
    Event<> OnAstronoutDisappearAnimCompleteEvent;

    bool IsInitialized() const { return _isInitialized; }
    /// Opens the next group of levels, if its time has come.
    void RequestStartFactorySequence();

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    bool AllowStartFactorySequence() const;
    void OnUpgradeCompleted();
    void GiveReward();

    bool _isInitialized = false;
};

} // namespace vantrel
