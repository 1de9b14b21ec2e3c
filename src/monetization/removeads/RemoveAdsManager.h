#pragma once

#include "data/ads/RemoveAdsRepository.h"
#include "engine/core/Event.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

/// Ad-free mode, and its one free trial. The backend's inventory decides it, through the InventoryManager.
class RemoveAdsManager final : public ZManager {
public:
    Event<> OnRemoveAdsUserDataUpdatedEvent;

    /// Whether this player's variant has the trial and the offers at all.
    static bool IsABTestEnabled();

    bool IsActive() const;
    /// Active or not; may be empty.
    Shared<RemoveAdsDbo> ActiveRemoveAds() const;
    void RemoveAdsUserDataUpdated();

    bool IsFreeRewardExpired() const;
    bool AllowSetFreeRewardExpired() const;
    void SetFreeRewardExpired();

    bool AllowShowFreeRewardPopup() const;
    /// Shows nothing until the backend has described the trial.
    void ShowFreeRewardPopup();
    FreeRemoveAdsRewardData GetFreeRemoveAdsRewardData() const;
    void RequestCommad_GiveFreeRemoveAdsReward();

private:
    void OnBegin() override;
    void OnEnd() override;

    void OnRemoveAdsOfferGiveFreeRewardsRequestSuccess();
};

} // namespace vantrel
