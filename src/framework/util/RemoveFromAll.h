#pragma once

#include "engine/core/Event.h"

namespace vantrel {

/// Removes all of an object's handlers from each of the events.
void RemoveFromAll(const Object* owner, std::derived_from<EventBase> auto&... events) {
    (events.RemoveAll(owner), ...);
}

} // namespace vantrel
