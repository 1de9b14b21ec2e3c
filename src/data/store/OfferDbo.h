#pragma once

#include "data/EntitlementDbo.h"
#include "data/RequiredFields.h"
#include "services/notifications/MobileNotificationConfig.h"

namespace vantrel {

NAMED_ENUM(OfferType, Starter, OneTime, SuperDeal, RemoveAds, Booster, OfflineCashManager);
NAMED_ENUM(OfferSeenState, Idle = 1, SeenFromUI, SeenFromPopup);
NAMED_ENUM(OfferNotificationState, Ready = 1, Notified);

struct StarterOfferStatusInfo {
    bool Initialized = false; ///< The backend has begun this player's starter offers.
    bool Purchased = false;

    void Fields(auto& json) { json(FIELDS(Initialized, Purchased)); }
};

struct OfferStatusInfoDbo {
    Shared<vantrel::StarterOfferStatusInfo> StarterOfferStatusInfo;

    void Fields(auto& json) { Required(json, FIELDS(StarterOfferStatusInfo)); }
};

struct OfferSequenceData {
    std::string Id;
    bool IsLast = false;

    void Fields(auto& json) { json(FIELDS(Id, IsLast)); }
};

struct OfferStatusDbo {
    std::string OfferId;
    bool IsLaunched = false; ///< Its popup has opened by itself, and will not again.

    void Fields(auto& json) { json(FIELDS(OfferId, IsLaunched)); }
};

struct OfferConfigDbo {
    std::string Id;
    std::string Name;
    std::string AssetType;
    vantrel::OfferType OfferType{};
    std::string OfferInformation;

    void Fields(auto& json) { json(FIELDS(Id, Name, AssetType, OfferType, OfferInformation)); }
};

struct StarterOfferConfigDbo : OfferConfigDbo {
    int Duration = 0;
    std::string SplashInformation;

    void Fields(auto& json) {
        OfferConfigDbo::Fields(json);
        json(FIELDS(Duration, SplashInformation));
    }
};

template <class Use>
struct EntitlementOfferConfigDbo : OfferConfigDbo {
    Use UseType{};

    void Fields(auto& json) {
        OfferConfigDbo::Fields(json);
        json(FIELDS(UseType));
    }
};

using RemoveAdsOfferConfigDbo = EntitlementOfferConfigDbo<RemoveAdsUseType>;
using OfflineCashManagerOfferConfigDbo = EntitlementOfferConfigDbo<OfflineCashManagerUseType>;

/// An offer that the player can take now.
struct OfferDbo {
    std::string Id;
    OfferType Type{};
    OfferSeenState SeenState = OfferSeenState::Idle;
    std::string Name;
    std::string AssetType;
    std::string OfferInformation;

    virtual ~OfferDbo() = default;
    virtual void Fields(JsonFields& json);
};

/// An offer that ends, and of which the player is reminded.
struct TimedOfferDbo : OfferDbo {
    std::map<MobileNotificationType, OfferNotificationState> NotificationStateList{
        {MobileNotificationType::OfferShowInstantly, OfferNotificationState::Ready},
        {MobileNotificationType::OfferFinishing, OfferNotificationState::Ready}};
    DateTime StartDate;
    DateTime EndDate;

    bool IsExpired() const { return EndDate <= DateTime::UtcNow(); }
    void Fields(JsonFields& json) override;
};

struct StarterOfferDbo final : TimedOfferDbo {
    float RemainingDurationInMilliSeconds = 0;
    int RemainingDurationInSeconds = 0;
    int RemainingDurationInHours = 0;
    std::string SplashInformation;

    /// False for an offer that is not in the sequence.
    bool IsLast() const;
    void Fields(JsonFields& json) override;
};

struct SuperDealOfferDbo final : TimedOfferDbo {
    float Duration = 0;         ///< Hours.
    std::int64_t StartTime = 0; ///< Unix milliseconds, like the next two.
    std::int64_t EndTime = 0;
    std::int64_t NextTime = 0;
    int MultiplierValue = 0;
    DateTime NextDate;

    void Fields(JsonFields& json) override;
};

struct RemoveAdsOfferDbo final : OfferDbo {
    /// False for an offer without a configuration.
    bool IsPermanent() const;
};

struct OfflineCashManagerOfferDbo final : OfferDbo {
    /// False for an offer without a configuration.
    bool IsPermanent() const;
};

} // namespace vantrel
