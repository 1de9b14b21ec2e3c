#pragma once

#include "engine/core/Enum.h"

#include <utility>

namespace vantrel {

/// From where a product tree was opened.
NAMED_ENUM(OpenTypeEnum, ProductionScreen, WorkerPopup);
/// What a purchase gives.
NAMED_ENUM(AnalyticCollectType, none, gem, booster, offer, sector_cash);

/// Seconds by name. Each entry is sent as a parameter of its own.
using NamedDurations = std::vector<std::pair<std::string, double>>;

// One payload per row of the table.
#define PARAM(Type, Field, name) Type Field{};
#define EVENT(Operation, Payload, name, ...)                                                                           \
    struct Payload {                                                                                                   \
        std::string EventName = name;                                                                                  \
        __VA_ARGS__                                                                                                    \
    };
#include "services/analytics/events/FirebaseEvents.inc"

} // namespace vantrel
