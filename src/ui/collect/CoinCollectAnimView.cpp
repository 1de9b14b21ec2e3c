/*
 * Plays a burst in which coins swell, pass through their stars and fly to EndTransform. Play
 * resets the nodes that the previous burst has moved, builds one sequence from the glow, the stars
 * and a Fly per coin, and schedules the finished event beside it. EndTransform must be set before
 * Play, since Fly reads its position at once.
 */
#include "ui/collect/CoinCollectAnimView.h"

#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "ui/collect/CollectEffects.h"

namespace vantrel {

REGISTER_COMPONENT(CoinCollectAnimView);

using namespace AnimConfig;

void CoinCollectAnimView::Bind(Binder& scene) {
    scene("Burst", _burst)("Glow", _glow)("Stars", _animStars)("Coins", _coins).Value("item", _scoreboardItemType);
}

void CoinCollectAnimView::Play(const Ref<vantrel::Node>& startPosition) {
    // With the feature off, the finished event is not raised either.
    if (!FeatureConfig::SECTOR_CASH_GALAXY_GEM_COLLECT_ANIMATIONS_ENABLED)
        return;
    Reset();
    _burst->SetActive(true);
    _burst->SetWorldPosition(startPosition ? startPosition->WorldPosition() : Node().WorldPosition());

    _sequence = Sequence(this);
    _sequence.Insert(0, CollectEffects::Flash(*_glow, 10));
    for (const Ref<Image>& star : _animStars)
        _sequence.Insert(0, CollectEffects::Twinkle(*star, 0, COLLECT_DURATION / 2));
    // For the sector with Id 3 the coins show "Image_SectorCashCollectGlow_Big_Sector_3".
    const std::string sprite =
        _scoreboardItemType == ScoreboardItemType::HardCurrency
            ? "Icon_HardCurrency"
            : "Image_SectorCashCollectGlow_Big_Sector_" + Repositories().Sector->CurrentSector()->Id;
    for (int i = 0; const Ref<Image>& coin : _coins) {
        coin->SetSprite(sprite);
        _sequence.Insert(0, Fly(coin->Node(), i++));
    }
    _sequence.OnComplete(this, [this] { _burst->SetActive(false); });
    // Runs apart from the sequence, so a later Play that kills the sequence does not take this
    // event with it. The delay equals the flight of coin 0.
    CallAfter(COLLECT_DURATION,
              [this] { OnCoinCollectAnimationFinished({.ScoreboardItemType = _scoreboardItemType}); });
}

// Coin 2 starts to swell after two SPREAD_SCALEUP_DELAY and lands at COLLECT_DURATION plus two
// SPREAD_MOVE, while SHRINK_AT is the same for every coin. There must be at least as many stars as
// coins, or at() throws.
Tween CoinCollectAnimView::Fly(vantrel::Node& coin, int index) const {
    constexpr float SHRINK_AT = SPREAD_SCALEUP_DURATION + SPREAD_SCALEDOWN_DELAY;
    const float flight = COLLECT_DURATION + SPREAD_MOVE * static_cast<float>(index);
    const std::vector<Vec2> path{_animStars.at(index)->Node().WorldPosition(), EndTransform->WorldPosition()};
    return Sequence(this)
        .Insert(SPREAD_SCALEUP_DELAY * static_cast<float>(index), Tweens::Scale(coin, 2, SPREAD_SCALEUP_DURATION))
        .Insert(SHRINK_AT, Tweens::Scale(coin, 1, SPREAD_SCALEDOWN_DURATION))
        .Insert(SHRINK_AT, Tweens::Rotate(coin, 12, SPREAD_SCALEDOWN_DURATION + SPREAD_SCALEDOWN_DELAY))
        .Insert(0, Tweens::WorldPath(coin, path, flight).Ease(Ease::InCirc))
        .Insert(flight, Tweens::Scale(coin, 0, 0.05f).OnComplete(this, [&coin] { coin.SetActive(false); }));
}

// The sequence dies first, or its tweens would write over the values set here. Coins need
// switching on again because each flight ends by switching its coin off.
void CoinCollectAnimView::Reset() {
    _sequence.Kill();
    _glow->Scale = {};
    for (const Ref<Image>& star : _animStars)
        CollectEffects::ResetStar(*star);
    for (const Ref<Image>& image : _coins) {
        vantrel::Node& coin = image->Node();
        coin.SetActive(true);
        coin.AnchoredPosition = {};
        coin.Rotation = 0;
        coin.Scale = {1, 1};
    }
}

} // namespace vantrel
