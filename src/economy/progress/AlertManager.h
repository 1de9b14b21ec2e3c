#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Shared.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

struct FactoryDbo;

/// What is too weak to keep a factory's workers supplied.
NAMED_ENUM(InsufficiencyAlertState, None, Factory, Transporter, FactoryAndTransporter);

struct InsufficiencyAlertData {
    InsufficiencyAlertState State{};
    int RequiredFactoryLevel = 0; ///< The level that would do; 0 when the present one does.
    int RequiredTransporterLevel = 0;
    Shared<vantrel::FactoryDbo> FactoryDbo;
};

/// Judges whether a factory gets the minerals that it needs. Needs and deliveries are minerals per second.
class AlertManager final : public ZManager {
public:
    InsufficiencyAlertData GetInsufficiencyAlertData(const Shared<FactoryDbo>& factory) const;
    /// For a need that the factory does not have yet, such as after a worker's upgrade.
    InsufficiencyAlertData GetInsufficiencyAlertData(const Shared<FactoryDbo>& factory, double need) const;
    /// For the production line, which shows no warning while there is stock.
    InsufficiencyAlertData GetInsufficiencyAlertDataRunStep(const Shared<FactoryDbo>& factory) const;

    double GetDeliveredMineralPerSecondSpecificLevel(const FactoryDbo& factory, int transporterLevel) const;
    /// With loads as large as the factory's storage.
    double GetDeliveredMineralPerSecondSpecificLevel(const FactoryDbo& factory, int transporterLevel,
                                                     int factoryLevel) const;

    /// The lowest level above the present one that covers the need, or the last.
    int TransporterInsufficient(const FactoryDbo& factory, double need) const;
    int FactoryInsufficient(const FactoryDbo& factory, double need, int transporterLevel) const;
};

} // namespace vantrel
