#pragma once

#include "engine/core/Enum.h"
#include "services/analytics/bus/ZAnalyticEvent.h"

namespace vantrel {

NAMED_ENUM(AnalyticPredictionType, SetTag = 1);

// One record per row of the table. A parameter that the sender leaves out is not sent.
#define PARAM(Type, Field, name) std::optional<Type> Field{};
#define EVENT(Class, name, ...)                                                                                        \
    struct Class {                                                                                                     \
        std::string NameParam{};                                                                                       \
        __VA_ARGS__                                                                                                    \
        operator ZAnalyticEvent() const;                                                                               \
    };
#include "services/analytics/events/GenericEvents.inc"

} // namespace vantrel
