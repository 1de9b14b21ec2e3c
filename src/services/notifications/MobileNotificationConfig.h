/*
 * Names the kinds of notification and holds the delays and lead times they are scheduled with.
 */
#pragma once

#include "data/Config.h"
#include "engine/core/Enum.h"

namespace vantrel {

// CreateMobileNotifications builds the kinds in this order, so a new one goes at the same place in
// both.
NAMED_ENUM(MobileNotificationType, OfflineCashReady, ProductResearchReady, OfferShowInstantly, OfferFinishing,
           SectorUnlocked, MiniGame_ClawMachine_ClawReady, MiniGame_ClawMachine_PrizeItemRenewedReady,
           RemoveAdsFinishing, RemoveAdsAdCounterRenewed, WorldClickReady);

/// When notifications fire, in seconds.
namespace MobileNotificationConfig {

constexpr int OfflineCashReadyDuration = Config::MAX_OFFLINE_TIME_DURATION;
constexpr int OfferFinishingDuration = 120;
// The delay for an offer that ends too soon for the usual warning of 120 seconds.
constexpr int OfferFinishingDurationForLessThenNormalDuration = 3;
constexpr int OfferShowInstantlyDuration = 2;
constexpr int RemoveAdsFinishingDuration = 600;
constexpr int WorldClickEventThreshold = 2700;

} // namespace MobileNotificationConfig

} // namespace vantrel
