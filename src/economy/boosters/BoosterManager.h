#pragma once

#include "backend/BackendItems.h"
#include "data/booster/BoosterDbo.h"
#include "engine/core/Event.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

class ZTimer;
struct PFCommand_GetBoostersResponseData;
struct PFCommand_GiveFreeBoosterRewardResponseData;
struct PFCommand_HasBoosterFinishedResponseData;
struct PFCommand_UseBoosterResponseData;

struct BoosterActivatedEventArgs {
    bool IsSuccess = false;
    /// The backend answered that it used none: the account has none of that booster left, as another device may have
    /// used them. The inventory has been refreshed from that answer.
    bool IsRefused = false;
};

/// Starts boosters, counts them down and retires them. The backend decides what is owned and what runs; this mirrors
/// it.
class BoosterManager final : public ZManager {
public:
    /// A use has been asked for; OnBoosterActivatedEvent follows.
    Event<> OnBoosterActivateStartEvent;
    Event<BoosterActivatedEventArgs> OnBoosterActivatedEvent;
    /// Once for each booster, after its removal.
    Event<> OnBoosterFinishedEvent;
    /// Every second, when the times left are up to date.
    Event<> OnBoostersCheckEvent;
    Event<> OnGiveBoosterFreeRewardSuccessEvent;
    Event<> OnGiveBoosterFreeRewardFailedEvent;

    /// With a batch id it is safe to ask again: the backend makes only the uses that the batch has not had yet.
    void Use(const std::string& id, int count, const std::optional<std::string>& batchId = {});
    /// Starts one booster without the backend.
    void UseOffline(std::string_view id);
    /// Reads the stock and the running boosters anew.
    void RequestCommand_GetBoosters();

    /// By type, and within a type the longest first.
    SharedList<BoosterInventory> GetBoosterInventoryList() const;
    void RefreshInventory(const std::vector<ItemInstance>& items);

    SharedList<BoosterGroupDbo>& GetActiveBoosterGroupDboList() const;
    void RemoveActiveBooster(const Shared<BoosterGroupDbo>& group);
    const SharedList<ExpiredBoosterDbo>& GetExpiredBoosterDboList() const;
    void ClearExpiredBoosterDboList();

    Shared<BoosterConfigDbo> GetBoosterDefinition(std::string_view id) const;
    /// The duration is in minutes.
    Shared<BoosterConfigDbo> GetBoosterDefinition(BoosterCategory category, BoosterType type,
                                                  std::string_view multiplierValue, float duration) const;

    // The booster that every player is given once.
    bool AllowFreeRewardPopup() const;
    void ShowFreeRewardPopup();
    FreeBoosterRewardData GetFreeBoosterRewardData() const;
    Shared<BoosterConfigDbo> GetFreeBoosterDefinition() const;
    bool IsFreeRewardGranted() const;
    /// One of the two free-reward events follows.
    void RequestCommand_GiveFreeBoosterReward();
    void ShowBoosterPopup();

private:
    void OnBuild() override;
    void OnBegin() override;
    void OnEnd() override;

    void InitInventory();
    SharedList<BoosterInventory> CreateInventory(const std::vector<ItemInstance>& items) const;

    void CheckBoosters();
    void CheckBooster(const Shared<BoosterGroupDbo>& group);
    void Retire(const Shared<BoosterGroupDbo>& group, const Shared<ActiveBoosterDbo>& booster);

    void RequestCommand_UseBooster(const std::string& boosterId, int useCount,
                                   const std::optional<std::string>& batchId);
    void RequestCommand_HasBoosterFinished();
    void OnRequestSuccess_UseBooster(const Shared<PFCommand_UseBoosterResponseData>& data);
    void OnRequestFail_UseBooster();
    /// Shows the running groups and the stock as the reply to a use tells them.
    void TakeBackendBoosters(const PFCommand_UseBoosterResponseData& data);
    void OnRequestSuccess_GetBoosters(const Shared<PFCommand_GetBoostersResponseData>& data);
    void OnRequestSuccess_HasBoosterFinished(const Shared<PFCommand_HasBoosterFinishedResponseData>& data);
    void OnRequestFail_HasBoosterFinished();
    void OnRequestSuccess_GiveFreeBoosterReward(const Shared<PFCommand_GiveFreeBoosterRewardResponseData>& data);
    void OnRequestFail_GiveFreeBoosterReward();
    void RaiseActivated(bool isSuccess);

    Shared<ZTimer> _timer;
    bool _isReadDue = false; ///< A resume asks for the backend's boosters at the next check.
};

} // namespace vantrel
