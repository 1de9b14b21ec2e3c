#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Image;
class Slider;
class Text;
enum class DepartmentType;
enum class RewardSource;
struct DepartmentDbo;

/// A department's way to its next level reward. A reward is credited the moment that it is earned, and the backend is
/// told of them all when the popup closes. Nothing is shown or credited offline.
class LevelRewardControl final : public Component {
public:
    void Bind(Binder& scene) override;

    void Begin(DepartmentType type, Shared<DepartmentDbo> dbo, int maxLevel);
    /// Draws the progress, and what `levelCount` more levels would earn.
    void InitReward(int levelCount);
    /// After an upgrade.
    void GiveReward();
    void ConfirmRewards() const;

    /// What the latest reward since Begin came to.
    double RewardAmount() const { return _rewardAmount; }

private:
    int TotalFraction() const;

    Ref<Text> _txtLevelRewardInfo;
    Ref<Text> _txtRewardValue;
    Ref<Image> _imgLevelReward;
    Ref<Slider> _sliderLevelReward;
    Ref<Slider> _sliderGhostLevelReward;
    Ref<vantrel::Node> _allRewardsEarned;

    Shared<DepartmentDbo> _dbo;
    RewardSource _source{};
    int _maxLevel = 0;
    int _initialLevelFraction = 0; ///< The rewards that the sector's departments of this kind had reached at Begin.
    int _creditedLevelFraction = 0;
    double _rewardAmount = 0;
};

} // namespace vantrel
