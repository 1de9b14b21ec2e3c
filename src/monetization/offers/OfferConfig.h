#pragma once

#include "engine/core/Application.h"

namespace vantrel {

/// The offers' settings that an A/B test may change.
struct OfferConfig {
    static OfferConfig& Instance() { return App().Store<OfferConfig>(); }

    /// The slot of the worker who must be bought before the first offers are asked for.
    int INITIAL_OFFER_REQUEST_WORKER_UNLOCK_INDEX = 1;
};

} // namespace vantrel
