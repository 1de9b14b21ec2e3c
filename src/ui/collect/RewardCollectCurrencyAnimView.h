#pragma once

#include "data/store/StoreDbo.h"
#include "engine/animation/Tween.h"
#include "framework/ui/ZAnimation.h"

namespace vantrel {

class Image;

struct RewardCollectCurrencyAnimViewData {
    int ItemCount = 0;
    vantrel::CurrencyType CurrencyType = vantrel::CurrencyType::Hard;
};

struct RewardCollectCurrencyAnimEventArgs {
    vantrel::CurrencyType CurrencyType{};
};

/// Lets a reward fly from this view to the main screen's scoreboard, which shakes as it arrives. Give it its data,
/// Begin it, and PlayAnimation. Its template is "RewardFlyIn".
class RewardCollectCurrencyAnimView : public ZAnimation<RewardCollectCurrencyAnimViewData> {
public:
    Event<RewardCollectCurrencyAnimEventArgs> OnAnimStartEvent;
    Event<RewardCollectCurrencyAnimEventArgs> OnFirstItemMoveCompleteEvent;
    /// For each item but the first and the last.
    Event<RewardCollectCurrencyAnimEventArgs> OnItemMoveCompleteEvent;
    /// When the last item has arrived.
    Event<RewardCollectCurrencyAnimEventArgs> OnAnimCompleteEvent;

    void Bind(Binder& scene) override;
    /// The first call fixes the number of items.
    void Init();

protected:
    /// Where on the screen the flight starts.
    virtual Vec2 StartPosition() const;

    std::vector<Ref<Image>> _stars;

private:
    void OnBegin() override { Init(); }
    void OnPlayAnimation(const std::string& name) override;
    void OnDestroy() override;

    Tween Fly(vantrel::Node& item, int index, Vec2 target);
    void OnItemArrived(int index);

    Ref<vantrel::Node> _rewardCollectAnimContainer; ///< Moves to the scoreboard, where no list clips it.
    Ref<vantrel::Node> _itemContainer;
    Ref<vantrel::Node> _glowObject;
    std::vector<Ref<vantrel::Node>> _itemList;
    Sequence _sequence;
    CurrencyType _flyingCurrency{}; ///< Hiding the view drops its data in mid-flight.
};

} // namespace vantrel
