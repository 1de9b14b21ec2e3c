#pragma once

#include "ui/collect/RewardCollectCurrencyAnimView.h"

namespace vantrel {

struct RewardHardCurrencyChangedEventArgs;

struct RewardCollectCurrencyItemStartValues {
    Ref<Node> RewardItemCollectTransform; ///< Where the flight starts.
    std::vector<Vec2> StarsPositon;       ///< Around that point. Stars without an entry stay where they are.
};

/// The scoreboard's own reward fly-in, which starts wherever a popup has granted the reward.
class RewardCoinCollectAnimView final : public RewardCollectCurrencyAnimView {
public:
    /// Before every play.
    void SetItemsStartValues(const RewardHardCurrencyChangedEventArgs& newValues);

private:
    Vec2 StartPosition() const override { return _start; }

    Vec2 _start;
};

} // namespace vantrel
