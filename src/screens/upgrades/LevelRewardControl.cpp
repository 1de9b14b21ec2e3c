/*
 * Shows a department's progress to its next level reward and gives the rewards that upgrades earn.
 * Begin notes how many rewards the source has earned so far; after each purchase GiveReward pays
 * the difference at once, and ConfirmRewards sends the new total to the backend when the popup
 * closes. InitReward only draws and may run any number of times in between. Begin must come first,
 * since the other methods rely on the record and source it sets.
 */
#include "screens/upgrades/LevelRewardControl.h"

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/DepartmentType.h"
#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "data/reward/RewardConfig.h"
#include "data/reward/RewardRepository.h"
#include "data/store/StoreDbo.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/rewards/RewardHelper.h"
#include "economy/rewards/RewardManager.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "shell/ManagerContainer.h"
#include "ui/collect/RewardCoinCollectAnimView.h"

namespace vantrel {

REGISTER_COMPONENT(LevelRewardControl);

namespace {

// Sets how many gems fly, whatever the amount of the reward.
constexpr int FLYING_GEM_COUNT = 6;

const std::string& CurrentSectorId() {
    return Repositories().Sector->CurrentSector()->Id;
}

RewardSource SourceOf(DepartmentType type) {
    if (type == DepartmentType::Worker)
        return RewardSource::Worker;
    // Every type other than Worker and Factory counts as Transporter, so a new department type
    // would draw on its rewards until it is given a case here.
    return type == DepartmentType::Factory ? RewardSource::Factory : RewardSource::Transporter;
}

/// Empty when the current sector gives none.
Shared<LevelRewardConfig> ConfigOf(RewardSource source) {
    // Rewards are set per sector, so the same source can pay differently, or not at all, after a
    // change of sector.
    const Shared<RewardConfig> sector = RewardHelper::GetRewardConfig(CurrentSectorId());
    if (!sector)
        return {};
    if (source == RewardSource::Worker)
        return sector->WorkerRewardConfig;
    return source == RewardSource::Factory ? sector->FactoryRewardConfig : sector->TransporterRewardConfig;
}

/// Where stars twinkle along the gems' flight.
std::vector<Vec2> StarsOf(RewardSource source) {
    if (source == RewardSource::Factory)
        return {{39, 76},    {-76, -11},  {-78, -114}, {57, -51},  {-67, 78},
                {-213, 131}, {-232, 282}, {-400, 297}, {-466, 409}};
    // Shared by the worker and the transporter.
    return {{56, 88}, {-59, 1}, {-61, -102}, {74, -39}, {-50, 90}, {-166, 158}, {-326, 113}, {-350, 287}, {-473, 315}};
}

} // namespace

void LevelRewardControl::Bind(Binder& scene) {
    scene("TxtLevelRewardInfo", _txtLevelRewardInfo)("TxtRewardValue", _txtRewardValue);
    scene("SliderLevelReward", _sliderLevelReward)("SliderGhostLevelReward", _sliderGhostLevelReward);
    scene("ImgLevelReward", _imgLevelReward)("AllRewardsEarned", _allRewardsEarned);
}

void LevelRewardControl::Begin(DepartmentType type, Shared<DepartmentDbo> dbo, int maxLevel) {
    _dbo = std::move(dbo);
    _source = SourceOf(type);
    _maxLevel = maxLevel;
    // The two start equal but part later: the credited count rises with each reward given, while
    // the initial one stays put so that ConfirmRewards can tell whether the visit earned anything.
    _initialLevelFraction = _creditedLevelFraction = TotalFraction();
    _rewardAmount = 0;
    if (!_dbo->LevelRewardConfig)
        return;
    const RewardDbo& reward = *_dbo->LevelRewardConfig->Reward;
    // Without a sprite for this reward the image keeps the one it has.
    if (Sprite sprite = RewardHelper::GetRewardSprite(reward.RewardType, reward.RewardSubType))
        _imgLevelReward->SetSprite(std::move(sprite));
}

void LevelRewardControl::InitReward(int levelCount) {
    // Hidden when the backend can't be asked or the department has no rewards. Only the missing
    // config ends the method, as the lines below read from it.
    Node().SetActive(Services().PlayFab->AllowRequest() && _dbo->LevelRewardConfig);
    if (!_dbo->LevelRewardConfig)
        return;

    const bool isMaxLevel = _dbo->Level == _maxLevel;
    _txtLevelRewardInfo->Node().SetActive(!isMaxLevel);
    _txtRewardValue->Node().SetActive(!isMaxLevel);
    _imgLevelReward->Node().SetActive(!isMaxLevel);
    _allRewardsEarned->SetActive(isMaxLevel);
    // At the last level there is no next reward to describe, so the bar is simply filled.
    if (isMaxLevel)
        return _sliderLevelReward->SetValue(1);

    _txtLevelRewardInfo->SetText(fmt::format("Next reward available at level: {}", _dbo->GetNextRewardLevel()));
    _sliderLevelReward->SetValue(_dbo->GetLevelRewardRatio());
    // The ghost bar shows where the chosen step would bring the progress, next to the real one
    // above.
    _sliderGhostLevelReward->SetValue(_dbo->GetLevelRewardRatio(levelCount, false));

    const RewardDbo& reward = *_dbo->LevelRewardConfig->Reward;
    // Counts the rewards up to the target level, capped at the last: at level 95 of 100 with a
    // step of 10 it asks for level 100. With a count of 2 and 5 gems per reward the text stands
    // for 10.
    const int count = _dbo->GetRewardAmount(std::min(_dbo->Level + levelCount, _maxLevel));
    _txtRewardValue->SetText(
        RewardHelper::GetRewardAmountText(reward.RewardType, reward.RewardSubType, reward.Amount * count));
}

void LevelRewardControl::GiveReward() {
    const Shared<LevelRewardConfig> config = ConfigOf(_source);
    // Returns before the credited count moves, so rewards skipped here are still in the difference
    // at the next call of the same visit.
    if (!config || !Services().PlayFab->AllowRequest())
        return;
    // One purchase can pass several reward levels: a total of 7 with 5 credited earns 2, and a
    // reward of 3 is then paid as 6. A purchase that passes none ends here.
    const int earned = TotalFraction() - _creditedLevelFraction;
    if (earned <= 0)
        return;
    // Raised by what is paid now, so that the next purchase doesn't pay for the same levels again.
    _creditedLevelFraction += earned;

    // Cloned because the amount is multiplied below, which would otherwise change the sector's
    // config for later rewards.
    const Shared<RewardDbo> reward = config->Reward->Clone();
    reward->Amount *= earned;
    _rewardAmount = reward->Amount;
    Managers().Reward->Give(*reward, false);
    // Shown before the backend has them, so kept until it has, through restarts too.
    if (reward->RewardType == RewardType::Currency && reward->RewardSubType == RewardSubType::HC) {
        Repositories().Reward->AddUnpaidLevelReward(CurrentSectorId(), ToString(_source), TotalFraction(),
                                                    static_cast<int>(reward->Amount));
        Repositories().Reward->Save();
    }
    Managers().Currency->RewardHardCurrencyChanged(
        {.currencyType = CurrencyType::Hard,
         .ItemCount = FLYING_GEM_COUNT,
         .itemValues = Share(RewardCollectCurrencyItemStartValues{_imgLevelReward->Node(), StarsOf(_source)})});
}

// Sends the total reached, not the difference, and only if it has grown since Begin. Several
// purchases in one visit thus make a single request.
void LevelRewardControl::ConfirmRewards() const {
    if (const int total = TotalFraction(); total > _initialLevelFraction)
        Managers().Reward->GiveRequest_LevelReward(CurrentSectorId(), _source, total, false);
}

int LevelRewardControl::TotalFraction() const {
    return Managers().Reward->GetTotalLevelRewardFraction(_source);
}

} // namespace vantrel
