#pragma once

#include "data/minigame/ClawMachineMiniGameData.h"
#include "framework/ui/ZBehaviour.h"

#include <map>

namespace vantrel {

class Camera;
class PrizeItem;

struct PrizeFactoryData {
    Shared<ClawMachineMiniGamePrizeData> PrizeData;
    std::map<PrizeType, Ref<Node>> TargetAnimTransforms; ///< Where each kind flies when it is won.
};

/// The heap. Its node holds the prizes, and is the middle of the area in which they appear.
class PrizeFactory final : public ZBehaviour<PrizeFactoryData> {
public:
    /// The last flying prize has arrived. Its own listeners hear of it after this.
    Event<> OnPrizeItemCollectAnimAllCompleteEvent;

    void Bind(Binder& scene) override;

    /// Fills the machine up.
    void DropPrize();
    /// Those that lie in the machine or hang in the claw.
    const std::vector<Ref<PrizeItem>>& PrizeItems() const { return _prizeItems; }
    int GetRemainingPrizeItemCount() const { return static_cast<int>(_prizeItems.size()); }
    bool IsAnimationPrizeCollectFinished() const { return _capturedPrizeItems.empty(); }
    /// Every flying prize arrives at once.
    void FinishCollectAnimations();
    /// Writes the heap and its count into the record.
    void SaveRewardItemDataList();

private:
    void OnShow() override;
    int MissingCount() const { return Data().PrizeData->MaxPrizeCount - GetRemainingPrizeItemCount(); }
    /// False when no share of `count` came to a whole prize.
    bool CreateShares(int count);
    void CreateItems(PrizeType type, PrizeSize size, int count);
    void CreateItem(const PrizeItemData& data);
    void OnCollectAnimStart(const Ref<PrizeItem>& prize);
    void OnCollectAnimComplete(const Ref<PrizeItem>& prize);

    Ref<Camera> _camera;
    int _length = 9; ///< Half the width of the area, in world units.
    std::vector<Ref<PrizeItem>> _prizeItems;
    std::vector<Ref<PrizeItem>> _capturedPrizeItems; ///< In flight.
};

} // namespace vantrel
