#pragma once

#include "data/reward/RewardDbo.h"
#include "ui/collect/RewardCollectCurrencyAnimView.h"

namespace vantrel {

class Text;

/// Base of the views that show one reward among others.
class RewardUI : public Component {
public:
    void SetVisible(bool value);
};

/// One level's reward on the base station's track.
class BaseStationRewardItem final : public RewardUI {
public:
    void Bind(Binder& scene) override;

    void Begin();
    void AddEvents();
    void RemoveEvents();

    /// Empty for a level without a reward, which leaves a gap in the row.
    void SetRewardDbo(Shared<RewardDbo> dbo) { _rewardDbo = std::move(dbo); }
    /// Also draws it, and readies the fly-in.
    void ChangeRewardDbo(Shared<RewardDbo> dbo);
    void Refresh();

    RewardCollectCurrencyAnimView& RewardAnimView() const { return *_rewardAnimView; }

private:
    void Awake() override;

    Ref<vantrel::Node> _card;
    Ref<vantrel::Node> _goAvailable;
    Ref<vantrel::Node> _goCollected;
    Ref<Image> _imgReward;
    Ref<Text> _txtAmount;
    Ref<RewardCollectCurrencyAnimView> _rewardAnimView;
    Shared<RewardDbo> _rewardDbo;
};

} // namespace vantrel
