/*
 * Flies a set of reward icons to the scoreboard's balance and reports their arrivals. Init creates
 * the icons once from the data, and later plays reuse them. OnPlayAnimation moves the burst
 * container to the scoreboard's layer, then fills one sequence with the glow, the stars and a Fly
 * per item. Each flight ends in OnItemArrived, which drives the shaking and the events by the
 * item's index.
 */
#include "ui/collect/RewardCollectCurrencyAnimView.h"

#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "engine/animation/Decoration.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "framework/log/ZLog.h"
#include "shell/scoreboard/ScoreboardControllerView.h"
#include "shell/states/GameStateController.h"
#include "shell/states/StateContainer.h"
#include "ui/collect/CollectEffects.h"

namespace vantrel {

REGISTER_COMPONENT(RewardCollectCurrencyAnimView);

using namespace AnimConfig;

namespace {

constexpr float STAGGER = 0.05f; ///< Seconds from one item or star to the next.

ScoreboardItemType ItemOf(CurrencyType currency) {
    return currency == CurrencyType::Hard ? ScoreboardItemType::HardCurrency : ScoreboardItemType::SoftCurrency;
}

} // namespace

void RewardCollectCurrencyAnimView::Bind(Binder& scene) {
    scene("Burst", _rewardCollectAnimContainer)("Coins", _itemContainer)("Glow", _glowObject)("Stars", _stars);
}

void RewardCollectCurrencyAnimView::Init() {
    if (!_itemList.empty())
        return;
    if (!HasData()) {
        ZLog::Error("_animationData is NULL!", ZLogName::Common);
        return;
    }
    for (int i = 0; i < Data().ItemCount; ++i) {
        auto& icon = Instantiate<Image>("RewardFlyInItem", *_itemContainer);
        icon.Node().SetName(fmt::format("RewardCollectCurrencyAnimViewItem_{}", i));
        // Set only at creation, so the icons keep the picture of the sector that was current then.
        // Hard currency keeps the template's picture.
        if (Data().CurrencyType == CurrencyType::Soft)
            icon.SetSprite("Image_SectorCashGlow_Sector_" + Repositories().Sector->CurrentSector()->Id);
        _itemList.emplace_back(icon.Node());
    }
}

Vec2 RewardCollectCurrencyAnimView::StartPosition() const {
    return Node().WorldPosition();
}

void RewardCollectCurrencyAnimView::OnPlayAnimation(const std::string&) {
    ScoreboardControllerView& scoreboard = MainScreen().Scoreboard();
    _flyingCurrency = Data().CurrencyType;
    // Without the animation the scoreboard is told to show the balance directly, and none of this
    // view's events are raised.
    if (!FeatureConfig::SECTOR_CASH_GALAXY_GEM_COLLECT_ANIMATIONS_ENABLED) {
        scoreboard.ShowBalance(ItemOf(_flyingCurrency));
        return;
    }
    OnAnimStartEvent({_flyingCurrency});
    _sequence.Kill();
    _sequence = Sequence(this);
    // The parent changes before the position is set, and the container shows only once it is in
    // place. Fly later reads the items' positions, so this must come before it.
    _rewardCollectAnimContainer->SetParent(scoreboard.FlyInLayer());
    _rewardCollectAnimContainer->SetWorldPosition(StartPosition());
    _rewardCollectAnimContainer->SetActive(true);

    _glowObject->Scale = {};
    _sequence.Insert(0, CollectEffects::Flash(*_glowObject, 5));
    // Star 0 swells at once, star 1 after 0.05 seconds and star 2 after 0.1.
    for (float delay = 0; const Ref<Image>& star : _stars) {
        CollectEffects::ResetStar(*star);
        _sequence.Insert(0, CollectEffects::Twinkle(*star, delay, COLLECT_DURATION / 1.5f));
        delay += STAGGER;
    }

    const vantrel::Node& target = _flyingCurrency == CurrencyType::Hard ? scoreboard.GetGalaxyCashTransform()
                                                                        : scoreboard.GetSectorCashTransform();
    // With no items there is no arrival, and so no OnAnimCompleteEvent.
    for (int i = 0; const Ref<vantrel::Node>& item : _itemList)
        _sequence.Insert(0, Fly(*item, i++, target.WorldPosition()));
    _sequence.OnComplete(this, [this] { _rewardCollectAnimContainer->SetActive(false); });
}

// The item goes back to its container's anchor first, because the path's bend is measured from
// where it then stands.
Tween RewardCollectCurrencyAnimView::Fly(vantrel::Node& item, int index, Vec2 target) {
    item.SetActive(true);
    item.AnchoredPosition = {};
    item.Scale = {1, 1};

    Random& chance = DecorationRandom();
    const Vec2 bend{chance.Range(-150.0f, 100.0f), chance.Range(-100.0f, 100.0f)};
    const auto place = static_cast<float>(index);
    // Item 0 sets off at 0, item 1 at 0.06 seconds and item 2 at 0.11. As the flights are equally
    // long, items arrive in the order of their index, on which OnItemArrived relies.
    return Sequence(this)
        .AppendInterval(SPREAD_SCALEDOWN_DELAY + SPREAD_SCALEUP_DELAY * place)
        .Append(Tweens::Scale(item, chance.Range(2.0f, 3.0f), SPREAD_SCALEUP_DURATION))
        .Append(Tweens::Scale(item, 2, SPREAD_SCALEDOWN_DURATION))
        .Insert(index == 0 ? 0 : 0.01f + STAGGER * place,
                Tweens::WorldPath(item, {item.WorldPosition() + bend, target}, COLLECT_DURATION)
                    .Ease(Ease::InCirc)
                    .OnComplete(this, [this, index] { OnItemArrived(index); }));
}

// Of three items, the first raises OnFirstItemMoveCompleteEvent, the second
// OnItemMoveCompleteEvent and the third only OnAnimCompleteEvent. A single item is both first and
// last: it starts and stops the shaking and raises the first and the last of these events.
void RewardCollectCurrencyAnimView::OnItemArrived(int index) {
    const bool isLast = index + 1 == std::ssize(_itemList);
    if (index == 0) {
        MainScreen().Scoreboard().PlayShakeScoreboardItem(ItemOf(_flyingCurrency));
        OnFirstItemMoveCompleteEvent({_flyingCurrency});
    } else if (!isLast) {
        OnItemMoveCompleteEvent({_flyingCurrency});
    }
    if (!isLast)
        return;
    // Items that arrived earlier have stayed at the target until now.
    for (const Ref<vantrel::Node>& item : _itemList)
        item->SetActive(false);
    MainScreen().Scoreboard().StopShakeScoreboardItem(ItemOf(_flyingCurrency));
    OnAnimCompleteEvent({_flyingCurrency});
}

// After a play the container hangs under the scoreboard's layer, so it would outlive this view if
// it were not destroyed here.
void RewardCollectCurrencyAnimView::OnDestroy() {
    if (_rewardCollectAnimContainer)
        _rewardCollectAnimContainer->Destroy();
}

} // namespace vantrel
