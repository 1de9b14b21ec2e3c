#pragma once

#include "engine/core/Shared.h"

#include <string>

namespace vantrel {

struct OfferDbo;
struct OfferItemDbo;
struct StoreItemDbo;
enum class RewardType;

/// A live offer's entry in the store, and how the screens report it to the analytics.
struct OfferListing {
    /// Empty when the offer is not sold; a screen then shows nothing.
    Shared<OfferItemDbo> Entry;
    std::string Id;
    double MoneyPrice = 0;
    std::string MoneyType = "none";

    /// With today's price text. The offer may be empty.
    static OfferListing Find(const Shared<OfferDbo>& offer);

    /// The first thing of that type that the entry holds; may be empty.
    Shared<StoreItemDbo> FirstItem(RewardType type) const;
    float AdFreeHours() const;

    void SendAppear(std::string eventName) const;
    void SendClick(std::string eventName) const;
    void SendExit(std::string eventName) const;
};

} // namespace vantrel
