#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "shell/scoreboard/ScoreboardItemType.h"

namespace vantrel {

class Image;

struct CoinCollectAnimationFinishedEventArgs {
    vantrel::ScoreboardItemType ScoreboardItemType{};
};

/// A burst of coins, or of gems with `item="HardCurrency"`, that flies to the scoreboard. Coin i passes through star i.
class CoinCollectAnimView final : public Component {
public:
    /// Once for every Play, when its first coin is due.
    Event<CoinCollectAnimationFinishedEventArgs> OnCoinCollectAnimationFinished;
    Ref<vantrel::Node> EndTransform;

    void Bind(Binder& scene) override;

    /// From that node, or without one from the middle of the screen. It takes over the coins of an earlier burst.
    void Play(const Ref<vantrel::Node>& startPosition);

private:
    Tween Fly(vantrel::Node& coin, int index) const;
    void Reset();

    ScoreboardItemType _scoreboardItemType{};
    std::vector<Ref<Image>> _coins;
    std::vector<Ref<Image>> _animStars;
    Ref<vantrel::Node> _burst;
    Ref<vantrel::Node> _glow;
    Sequence _sequence;
};

} // namespace vantrel
