#pragma once

#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

class ZTimer;
struct BaseStationDbo;

struct BaseStationUnlockPlanetEventArgs {
    int FactorySlotIndex = 0;
};

/// Upgrades the current planet's base station, and tells the backend the level once for each burst of upgrades.
class BaseStationManager final : public ZManager {
public:
    /// An upgrade has opened a factory's slot.
    Event<BaseStationUnlockPlanetEventArgs> OnPlanetUnlockedEvent;
    Event<> OnUpgradeCompletedEvent;

    Shared<BaseStationDbo> Dbo;

    double GetUpgradePrice(int level) const;
    bool AllowUpgrade(int targetLevel, double price) const;
    /// By one level, if that is allowed.
    void Upgrade();
    /// Sends a waiting report now.
    void StopTimer();

private:
    void OnBegin() override;
    void OnRegister() override;
    void OnEnd() override;

    void ReportLevel();

    Shared<ZTimer> _timer;
};

} // namespace vantrel
