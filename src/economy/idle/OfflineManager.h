#pragma once

#include "engine/core/Event.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

struct SectorDbo;

/// Works out what each unlocked sector earned while the player was away. The idle-cash manager pays it.
class OfflineManager final : public ZManager {
public:
    Event<> OnOfflineCashManagerUserDataUpdatedEvent;

    /// Whether the player has hired the manager who keeps the factories earning for longer.
    bool IsActive() const;
    /// Also during a tutorial, which a begin and a resume leave alone.
    void StartCalculate();
    void OfflineCashManagerUserDataUpdated();

private:
    void OnBegin() override { Init(); }
    void OnReBegin() override { Init(); }

    void Init();
    void CalculateForSector(SectorDbo& sector);
    double GetTimeAway(const SectorDbo& sector) const;
};

} // namespace vantrel
