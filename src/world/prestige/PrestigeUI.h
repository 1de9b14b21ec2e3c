#pragma once

#include "engine/core/Event.h"
#include "framework/mvc/ZModel.h"

namespace vantrel {

struct PrestigeDbo;
struct SectorDbo;

/// One sector's prestige level, and the purchase of the next. Nothing of it is saved.
class PrestigeUI final : public ZModel<PrestigeDbo> {
public:
    Event<> RefreshPrestigeUIViewEvent;
    /// Also when the player could not pay.
    Event<> PrestigePurchaseSuccessfulEvent;

    const Shared<SectorDbo>& CurrentSectorDbo() const { return _currentSectorDbo; }
    /// Of the next level: as it counts, and as the player reads it.
    double Multiplier() const { return _multiplier; }
    double VisualMultiplier() const { return _visualMultiplier; }
    bool IsMaxLevel() const;

    void Refresh();
    void CalculatePrice();
    void OnBtnPurchasePrestigeClick();

private:
    void OnSetDbo() override;

    Shared<SectorDbo> _currentSectorDbo;
    double _multiplier = 0;
    double _visualMultiplier = 0;
};

} // namespace vantrel
