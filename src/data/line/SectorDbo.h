#pragma once

#include "engine/core/JsonFields.h"

namespace vantrel {

struct OfflineCashInfoData;
struct PlanetDbo;

NAMED_ENUM(SectorState, UnLocked = 1, Available, Processing, Locked, Downloading, NotAvailable);

/// One link in the chain of planets, with its own cash.
struct SectorDbo {
    std::string Id; ///< A number as text, from "1".
    std::string Name;
    std::string PlanetId;
    double SoftCurrency = 0;
    bool HasGainFirstSoftCurrency = false;
    double IdleCashValue = 0; ///< Waiting to be collected.
    DateTime LastOnlineTime;  ///< Local.
    SectorState State{};
    double UnLockTimeLeft = 0; ///< Seconds.
    double UnLockDuration = 0; ///< Minutes.
    DateTime UnLockStartTime;
    DateTime UnLockEndTime;
    double UnLockPrice = 0;
    std::string UnLockSectorId; ///< The sector whose cash pays for this one; empty for the first.

    Shared<vantrel::PlanetDbo> PlanetDbo;
    double IdleDuration = 0; ///< The seconds and the breakdown of the latest offline earnings.
    Shared<OfflineCashInfoData> IdleInfo;
    int SkipWithHCCount = 0;    ///< The gems that skip the running unlock now.
    int UnlockBaseSkipCost = 0; ///< Gems per pricing step.
    bool IsCompleteRequestSent = false;

    /// In seconds.
    double GetUnlockDuration() const { return UnLockDuration * 60; }
    /// The share of the unlock that is still to go.
    double UnlockPercentage() const { return UnLockTimeLeft / GetUnlockDuration(); }
    bool HasIdleCashValue() const { return IdleCashValue > 0; }
    int InitialSkipWithHCCost() const { return UnlockBaseSkipCost * static_cast<int>(UnLockDuration); }

    void Fields(auto& json) {
        json(FIELDS(Id, Name, PlanetId, SoftCurrency, HasGainFirstSoftCurrency, IdleCashValue, LastOnlineTime));
        json.ByName("State", State);
        json(FIELDS(UnLockTimeLeft, UnLockDuration, UnLockStartTime, UnLockEndTime, UnLockPrice, UnLockSectorId));
    }
};

} // namespace vantrel
