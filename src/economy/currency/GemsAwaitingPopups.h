#pragma once

#include "engine/core/Application.h"

#include <map>
#include <numeric>
#include <string>

namespace vantrel {

/// Gems that an open popup hands out or shows as it closes. A balance that the backend tells counts them already, so
/// what is shown leaves them out until then. They are forgotten when the managers begin, since no popup outlives them:
/// a purchase whose popup is gone is settled by its answer, and the gems of a closed streak are in the balance.
struct GemsAwaitingPopups {
    static GemsAwaitingPopups& Instance() { return App().Store<GemsAwaitingPopups>(); }

    /// Bought, by transaction, and added to the balance by the purchase's reward popup as it closes.
    std::map<std::string, int, std::less<>> Purchases;
    /// In the balance already, such as the ad campaign's streak, and shown by the counters as its popup closes.
    int ToShow = 0;

    int ToAdd() const {
        return std::accumulate(Purchases.begin(), Purchases.end(), 0,
                               [](int sum, const auto& purchase) { return sum + purchase.second; });
    }
};

} // namespace vantrel
