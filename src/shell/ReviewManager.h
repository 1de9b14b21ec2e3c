#pragma once

#include "framework/lifecycle/ZManager.h"

namespace vantrel {

/// Asks each player for a review once: in the first sector, when a certain worker of the first factory is unlocked.
class ReviewManager final : public ZManager {
public:
    /// Whether that worker is unlocked by now.
    bool AllowShowReviewPopup() const;
    /// Whether the worker in these slots is that one.
    bool AllowShowReviewPopup(int factorySlotIndex, int workerSlotIndex) const;
    /// Does nothing unless it is allowed.
    void ShowReviewPopup();

private:
    void OnBegin() override;

    int _workerIndex = 2; ///< The A/B tests decide it.
};

} // namespace vantrel
