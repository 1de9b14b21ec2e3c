#pragma once

#include "data/CommonRepository.h"
#include "data/store/OfferDbo.h"

namespace vantrel {

struct OfferCollection : EntityCollection {
    Shared<vantrel::OfferStatusInfoDbo> OfferStatusInfoDbo;
    /// Sessions after the product tutorial before the first starter offer is asked for.
    int StarterOfferRequiredSessionsForInitialization = 0;
    SharedList<OfferSequenceData> StarterOfferSequence;
    SharedList<StarterOfferConfigDbo> StarterOfferConfigDboList;
    SharedList<RemoveAdsOfferConfigDbo> RemoveAdsOfferConfigDboList;
    SharedList<OfflineCashManagerOfferConfigDbo> OfflineCashManagerOfferConfigDboList;
    Shared<vantrel::StarterOfferDbo> StarterOfferDbo;
    SharedList<RemoveAdsOfferDbo> RemoveAdsOfferDboList;
    SharedList<OfflineCashManagerOfferDbo> OfflineCashManagerOfferDboList;
    /// Absent after a version change, until the backend sends super deals again.
    std::optional<SharedList<SuperDealOfferDbo>> SuperDealOfferDboList;
    SharedList<OfferStatusDbo> OfferStatusDboList;

    void Fields(auto& json) {
        Required(json, FIELDS(OfferStatusInfoDbo));
        json(FIELDS(StarterOfferRequiredSessionsForInitialization, StarterOfferSequence, StarterOfferConfigDboList,
                    RemoveAdsOfferConfigDboList, OfflineCashManagerOfferConfigDboList, StarterOfferDbo,
                    RemoveAdsOfferDboList, OfflineCashManagerOfferDboList, SuperDealOfferDboList, OfferStatusDboList));
    }
};

extern template class ZRepository<OfferCollection>;

/// The offers' configurations, the live offers, and what the player has seen of them. Adding a configuration replaces
/// the one of its id. A sync replaces the live offers of a kind and keeps what was seen. Only SetOfferStatus saves.
class OfferRepository final : public CommonRepository<OfferCollection> {
public:
    Shared<StarterOfferConfigDbo> GetStarterOfferConfigDbo(std::string_view id) const;
    void AddStarterOfferConfigDbo(const Shared<StarterOfferConfigDbo>& dbo);
    void RemoveStarterOfferConfigDbo(const Shared<StarterOfferConfigDbo>& dbo);

    Shared<RemoveAdsOfferConfigDbo> GetRemoveAdsOfferConfigDbo(std::string_view id) const;
    void AddRemoveAdsOfferConfigDbo(const Shared<RemoveAdsOfferConfigDbo>& dbo);
    void RemoveRemoveAdsOfferConfigDbo(const Shared<RemoveAdsOfferConfigDbo>& dbo);

    Shared<OfflineCashManagerOfferConfigDbo> GetOfflineCashManagerOfferConfigDbo(std::string_view id) const;
    void AddOfflineCashManagerOfferConfigDbo(const Shared<OfflineCashManagerOfferConfigDbo>& dbo);
    void RemoveOfflineCashManagerOfferConfigDbo(const Shared<OfflineCashManagerOfferConfigDbo>& dbo);

    Shared<OfferSequenceData> GetStarterOfferSequenceData(std::string_view id) const;
    Shared<StarterOfferStatusInfo> GetStarterOfferStatusInfo() const;
    Shared<StarterOfferDbo> GetStarterOfferDbo() const { return DboCollection().StarterOfferDbo; }
    /// Only the player's first starter offer may open its popup by itself.
    void SyncStarterOfferDbo(const Shared<StarterOfferDbo>& incoming);

    std::optional<SharedList<SuperDealOfferDbo>>& GetSuperDealOfferDboList() const;
    Shared<SuperDealOfferDbo> GetSuperDealOfferDbo(std::string_view id) const;
    bool HasSuperDealOfferDbo(std::string_view id) const;
    /// Makes the list when there is none.
    void AddSuperDealOfferDbo(const Shared<SuperDealOfferDbo>& offer);
    void RemoveSuperDealOfferDbo(const Shared<SuperDealOfferDbo>& offer);
    void SyncSuperDealOfferDbo(const std::optional<SharedList<SuperDealOfferDbo>>& list);

    SharedList<RemoveAdsOfferDbo>& GetRemoveAdsOfferDboList() const;
    Shared<RemoveAdsOfferDbo> GetRemoveAdsOfferDbo(std::string_view id) const;
    bool HasRemoveAdsOfferDbo(std::string_view id) const;
    void AddRemoveAdsOfferDbo(const Shared<RemoveAdsOfferDbo>& offer);
    void RemoveRemoveAdsOfferDbo(const Shared<RemoveAdsOfferDbo>& offer);
    void SyncRemoveAdsOfferDbo(const std::optional<SharedList<RemoveAdsOfferDbo>>& list);

    SharedList<OfflineCashManagerOfferDbo>& GetOfflineCashManagerOfferDboList() const;
    Shared<OfflineCashManagerOfferDbo> GetOfflineCashManagerOfferDbo(std::string_view id) const;
    bool HasOfflineCashManagerOfferDbo(std::string_view id) const;
    void AddOfflineCashManagerOfferDbo(const Shared<OfflineCashManagerOfferDbo>& offer);
    void RemoveOfflineCashManagerOfferDbo(const Shared<OfflineCashManagerOfferDbo>& offer);
    void SyncOfflineCashManagerOfferDbo(const std::optional<SharedList<OfflineCashManagerOfferDbo>>& list);

    SharedList<OfferStatusDbo>& GetOfferStatusDboList() const { return DboCollection().OfferStatusDboList; }
    Shared<OfferStatusDbo> GetOfferStatusDbo(std::string_view id) const;
    /// An offer that already has a status keeps it.
    void AddOfferStatusDbo(const std::string& id, bool isLaunched);
    /// Does nothing for an offer without a status.
    void SetOfferStatus(std::string_view id, bool isLaunched);

    /// These set a notification's state on the offers that are about to end, or have.
    void InitStarterOfferNotificationState(MobileNotificationType type, OfferNotificationState state);
    void InitSuperDealOfferNotificationState(MobileNotificationType type, OfferNotificationState state);
    void InitNotificationStateForAllOffers(MobileNotificationType type, OfferNotificationState state);

private:
    Collection OnUpdateData(const Collection& local, const Collection& user) override;
    void OnInjectData(const Collection& collection) override;

    template <class T>
    void SyncOffers(SharedList<T>& stored, const std::optional<SharedList<T>>& incoming);
};

} // namespace vantrel
