/*
 * Keeps the heap of prizes: it rebuilds it from the saved record or fills it by the configured
 * shares, and writes it back on request. A prize is in one of two lists. It starts in the heap
 * list, moves to the captured list when its collect animation starts, and leaves that when it
 * arrives, at which point its node is destroyed. The prizes drive these moves through their
 * events, so counting and saving follow from the heap list alone.
 */
#include "minigame/clawmachine/PrizeFactory.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "minigame/MiniGameManager.h"
#include "minigame/clawmachine/ClawMachineMiniGamePrizeDataConfig.h"
#include "minigame/clawmachine/PrizeItem.h"
#include "shell/ManagerContainer.h"

namespace vantrel {
namespace {

/// A gap of this many prizes or fewer is filled with small cash.
constexpr int SMALL_GAP = 9;

// Draws points from the square around the circle until one falls inside, which spreads them evenly
// over the disc. (0.9, 0.9) has a length of about 1.27 and is drawn again; (0.6, 0.6), at about
// 0.85, is kept.
Vec2 RandomPointInUnitCircle() {
    for (;;)
        if (const Vec2 point{App().Random().Range(-1.0f, 1.0f), App().Random().Range(-1.0f, 1.0f)}; point.Length() <= 1)
            return point;
}

} // namespace

REGISTER_COMPONENT(PrizeFactory);

void PrizeFactory::Bind(Binder& scene) {
    scene("../.", _camera).Value("reach", _length);
}

void PrizeFactory::OnShow() {
    const auto& kinds = ClawMachineMiniGamePrizeDataConfig::Instance();
    for (const Shared<PrizeItemData>& saved : Data().PrizeData->RewardItemDataList) {
        // Only type, size and picture come from the record; the rest is read afresh from the
        // config. A saved prize whose kind the config no longer has is left out.
        if (const PrizeItemData* kind = kinds.GetPrizeItemData(saved->Type, saved->Size)) {
            PrizeItemData data = *kind;
            data.ImageId = saved->ImageId;
            CreateItem(data);
        }
    }
    // Reached with an empty record, and also when none of the saved kinds is known any more.
    if (_prizeItems.empty())
        DropPrize();
}

// Tops the heap up to its maximum and keeps what already lies there. Each round shares out the gap
// that the last one left by rounding down, and the loop ends when the gap is small or a round adds
// nothing. With nothing missing, no prize is made.
void PrizeFactory::DropPrize() {
    while (MissingCount() > SMALL_GAP)
        if (!CreateShares(MissingCount()))
            break;
    CreateItems(PrizeType::SC, PrizeSize::Small, MissingCount());
}

bool PrizeFactory::CreateShares(int count) {
    const MiniGameConfigDbo& config = Managers().MiniGame->ClawMachineMiniGameConfigDbo();
    // The cast drops the fraction: of 50 missing prizes a ratio of 0.25 gives 12, and of 10 a
    // ratio of 0.05 gives none. `count` is fixed for the round, so the order of the kinds below
    // does not change their shares.
    const auto share = [count](float ratio) { return static_cast<int>(ratio * static_cast<float>(count)); };
    const int before = GetRemainingPrizeItemCount();
    using enum PrizeType;
    using enum PrizeSize;
    CreateItems(SC, Small, share(config.SCSmallDropRatio));
    CreateItems(SC, Medium, share(config.SCMediumDropRatio));
    CreateItems(SC, Large, share(config.SCLargeDropRatio));
    CreateItems(HC, Small, share(config.HCSmallDropRatio));
    CreateItems(HC, Medium, share(config.HCMediumDropRatio));
    CreateItems(HC, Large, share(config.HCLargeDropRatio));
    CreateItems(MiniChest, Large, share(config.MiniChestLargeDropRatio));
    CreateItems(Boost, Large, share(config.BoostLargeDropRatio));
    return GetRemainingPrizeItemCount() > before;
}

void PrizeFactory::CreateItems(PrizeType type, PrizeSize size, int count) {
    for (int i = 0; i < count; ++i)
        CreateItem(*ClawMachineMiniGamePrizeDataConfig::Instance().GetPrizeItemData(type, size));
}

void PrizeFactory::CreateItem(const PrizeItemData& data) {
    auto& prize = Instantiate<PrizeItem>("Prize_" + data.Id(), Node());
    const Vec2 point = RandomPointInUnitCircle();
    // The circle is stretched sideways only: x runs from -_length to _length, while y stays within
    // one unit of this node's height.
    _camera->Place(prize.Node(), {point.X * static_cast<float>(_length), _camera->PositionOf(Node()).Y - point.Y});
    prize.Node().Rotation = App().Random().Range(0.0f, 360.0f);

    prize.OnCollectAnimStartEvent.Add(this, &PrizeFactory::OnCollectAnimStart);
    prize.OnCollectAnimCompleteEvent.Add(this, &PrizeFactory::OnCollectAnimComplete);
    // Each type that can be dropped needs an entry in the map, as `at` throws for a missing one.
    prize.SetAnimTargetTransform(*Data().TargetAnimTransforms.at(data.Type));
    prize.Show(data);
    _prizeItems.emplace_back(prize);
}

// From here on the prize no longer counts as remaining and is not saved with the heap.
void PrizeFactory::OnCollectAnimStart(const Ref<PrizeItem>& prize) {
    std::erase(_prizeItems, prize);
    _capturedPrizeItems.push_back(prize);
}

void PrizeFactory::OnCollectAnimComplete(const Ref<PrizeItem>& prize) {
    if (prize->Data().Type == PrizeType::HC)
        Managers().MiniGame->RefreshScoreBoard(ScoreboardItemType::HardCurrency);
    else if (prize->Data().Type == PrizeType::SC)
        Managers().MiniGame->RefreshScoreBoard(ScoreboardItemType::SoftCurrency);

    // The prize leaves the list before the check, so the last one to arrive finds it empty and
    // raises the event. Its node goes last, since the prize is still read above.
    std::erase(_capturedPrizeItems, prize);
    if (_capturedPrizeItems.empty())
        OnPrizeItemCollectAnimAllCompleteEvent();
    prize->Node().Destroy();
}

void PrizeFactory::FinishCollectAnimations() {
    // Walks over a copy, because Arrive leads back to OnCollectAnimComplete, which erases from the
    // list itself.
    for (const Ref<PrizeItem>& prize : std::vector(_capturedPrizeItems))
        prize->Arrive();
}

// Replaces the saved list with the current heap. Prizes in flight are left out, so they do not
// come back on the next visit.
void PrizeFactory::SaveRewardItemDataList() {
    ClawMachineMiniGamePrizeData& saved = *Data().PrizeData;
    saved.RewardItemDataList.clear();
    for (const Ref<PrizeItem>& prize : _prizeItems)
        saved.RewardItemDataList.push_back(prize->SharedData());
    saved.RemainingPrizeCount = GetRemainingPrizeItemCount();
}

} // namespace vantrel
