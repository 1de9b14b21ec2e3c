#pragma once

#include "engine/core/JsonFields.h"

namespace vantrel {

/// Stores records that the game cannot run without: `Required(json, FIELDS(Player));`. A document that lacks one is
/// damaged, and is found to be so as it is read rather than in the middle of play.
template <class... T>
void Required(JsonFields& json, FieldNames names, Shared<T>&... records) {
    const auto visit = [&json](std::string_view key, auto& record) {
        json(key, record);
        if (json.IsReading() && !record)
            throw JsonError(fmt::format("{} is missing", key));
    };
    (visit(names.TakeFirst(), records), ...);
}

} // namespace vantrel
