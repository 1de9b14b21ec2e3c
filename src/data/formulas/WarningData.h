#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Shared.h"

namespace vantrel {

struct FactoryDbo;

NAMED_ENUM(WarningBarType, Factory, Transporter);

/// Where a factory's supply stands against one worker's upgrades, in minerals per second.
struct WarningData {
    double AlarmPoint = 0;  ///< The need with that worker at the highest level that can be sustained.
    double SleepPoint = 0;  ///< The supply.
    int MaxWorkerLevel = 0; ///< The highest level that can be sustained and paid for.
};

/// What a warning bar draws. The ghost values are those after the chosen upgrade.
struct WarningBarData {
    Shared<vantrel::FactoryDbo> FactoryDbo;
    vantrel::WarningBarType WarningBarType{};
    vantrel::WarningData WarningData;
    double AlarmValue = 0;
    double SleepValue = 0;
    double GhostAlarmValue = 0;
    double GhostSleepValue = 0;
    double ArrowValue = 0;
    double GhostArrowValue = 0;
    int RequiredLevel = 0; ///< Of the bar's department; 0 when its level will do.
};

} // namespace vantrel
