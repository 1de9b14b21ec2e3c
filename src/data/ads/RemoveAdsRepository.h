#pragma once

#include "data/CommonRepository.h"
#include "data/EntitlementDbo.h"

namespace vantrel {

/// The one free ad-free period, as the backend describes it.
struct FreeRemoveAdsConfigDbo {
    std::string Id;
    std::string Title;
    std::string Info;
    int Duration = 0;

    void Fields(auto& json) { json(FIELDS(Id, Title, Info, Duration)); }
};

/// Its popup shows a copy.
using FreeRemoveAdsRewardData = FreeRemoveAdsConfigDbo;

struct RemoveAdsCollection : EntityCollection {
    Shared<vantrel::RemoveAdsDbo> RemoveAdsDbo;
    bool IsFreeRewardGranted = false; ///< Or the player has been ad-free some other way: it is not offered again.
    bool IsFreeRewardExpired = false;
    Shared<vantrel::FreeRemoveAdsConfigDbo> FreeRemoveAdsConfigDbo;

    void Fields(auto& json) {
        json(FIELDS(RemoveAdsDbo, IsFreeRewardGranted, IsFreeRewardExpired, FreeRemoveAdsConfigDbo));
    }
};

extern template class ZRepository<RemoveAdsCollection>;

/// Whether the player is ad-free. Callers save their changes.
class RemoveAdsRepository final : public CommonRepository<RemoveAdsCollection> {
public:
    /// May be empty.
    Shared<RemoveAdsDbo> GetRemoveAdsDbo() const { return DboCollection().RemoveAdsDbo; }
    bool IsRemoveAdsActive() const { return GetRemoveAdsDbo() && GetRemoveAdsDbo()->IsActive; }
    bool IsRemoveAdsDurable() const { return _dboCollection && GetRemoveAdsDbo() && GetRemoveAdsDbo()->IsDurable(); }
    /// An active one also uses up the free reward.
    void UpdateRemoveAdsDbo(const Shared<RemoveAdsDbo>& dbo);
    void ClearRemoveAdsDbo() { UpdateRemoveAdsDbo(Share<RemoveAdsDbo>()); }

    bool IsFreeRewardGranted() const { return _dboCollection && _dboCollection->IsFreeRewardGranted; }
    bool IsFreeRewardExpired() const { return _dboCollection && _dboCollection->IsFreeRewardExpired; }
    /// Empty after a migration, until the backend has sent it again.
    Shared<FreeRemoveAdsConfigDbo> GetFreeRemoveAdsConfigDbo() const { return DboCollection().FreeRemoveAdsConfigDbo; }
    /// An empty one is ignored.
    void SetFreeRemoveAdsConfigDbo(const Shared<FreeRemoveAdsConfigDbo>& dbo);

private:
    Collection OnUpdateData(const Collection& local, const Collection& user) override;
};

} // namespace vantrel
