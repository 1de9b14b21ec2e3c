/*
 * Draws one reward as a card with its icon, amount and available or collected mark, and shows a
 * fly-in while its animation runs. SetRewardDbo stores the reward without drawing it; Begin or
 * Refresh must follow. The reward is shared, so a changed Claimed flag also shows only after a
 * Refresh.
 */
#include "ui/rewards/BaseStationRewardItem.h"

#include "economy/rewards/RewardHelper.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"

namespace vantrel {

namespace {

constexpr RewardCollectCurrencyAnimViewData FLY_IN{.ItemCount = 6, .CurrencyType = CurrencyType::Hard};

} // namespace

REGISTER_COMPONENT(BaseStationRewardItem);

void RewardUI::SetVisible(bool value) {
    Node().SetActive(value);
}

void BaseStationRewardItem::Bind(Binder& scene) {
    scene("Card", _card)("Available", _goAvailable)("Collected", _goCollected);
    scene("ImgReward", _imgReward)("TxtAmount", _txtAmount)("FlyIn", _rewardAnimView);
}

void BaseStationRewardItem::Awake() {
    _rewardAnimView->SetData(FLY_IN);
    _rewardAnimView->Begin();
    // Out of sight until the start event shows it; the complete event hides it again.
    _rewardAnimView->Hide();
}

void BaseStationRewardItem::Begin() {
    Refresh();
    AddEvents();
}

void BaseStationRewardItem::AddEvents() {
    // Every new group of levels comes here again.
    RemoveEvents();
    _rewardAnimView->OnAnimStartEvent.Add(this, [this] { _rewardAnimView->Show(); });
    _rewardAnimView->OnAnimCompleteEvent.Add(this, [this] { _rewardAnimView->Hide(); });
}

void BaseStationRewardItem::RemoveEvents() {
    _rewardAnimView->OnAnimStartEvent.RemoveAll(this);
    _rewardAnimView->OnAnimCompleteEvent.RemoveAll(this);
}

// Leaves the subscriptions alone, so the fly-in shows itself only if Begin or AddEvents has run
// before.
void BaseStationRewardItem::ChangeRewardDbo(Shared<RewardDbo> dbo) {
    SetRewardDbo(std::move(dbo));
    _rewardAnimView->SetData(FLY_IN);
    Refresh();
}

void BaseStationRewardItem::Refresh() {
    // Switches the card and not this node, which SetVisible controls, so the two can be hidden
    // independently.
    _card->SetActive(static_cast<bool>(_rewardDbo));
    if (!_rewardDbo)
        return;
    const RewardDbo& reward = *_rewardDbo;
    // Without a sprite for this type, the image keeps the one it had.
    if (const Sprite icon = RewardHelper::GetRewardSprite(reward.RewardType, reward.RewardSubType))
        _imgReward->SetSprite(icon);
    _txtAmount->SetText(RewardHelper::GetRewardAmountText(reward.RewardType, reward.RewardSubType, reward.Amount));
    _goAvailable->SetActive(!reward.Claimed);
    _goCollected->SetActive(reward.Claimed);
}

} // namespace vantrel
