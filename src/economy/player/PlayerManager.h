#pragma once

#include "engine/core/DateTime.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

/// Keeps the counters of the player's record.
class PlayerManager final : public ZManager {
public:
    /// Counts only once the product tutorial is complete.
    void IncreaseSessionCountAfterProductTutorial();
    int GetSessionCountAfterProductTutorial() const;

    void IncreaseGameOpenCount();
    /// Holds the count just above the one at which the prediction tag is sent.
    void SetGameCountForTag();
    int GetGameOpenCount() const;

    void SetLastOnlineTime();
    DateTime GetLastOnlineTimeUTC() const;

    /// Notes that something has been bought for real money.
    void FIAPInitalize();

private:
    void OnBegin() override;
    void OnReBegin() override;
};

} // namespace vantrel
