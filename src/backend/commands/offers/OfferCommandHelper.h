#pragma once

#include "backend/commands/offers/OfferData.h"

namespace vantrel {

/// Writes the backend's offers into the offer repository, without saving it. A live offer whose configuration is not
/// stored is logged and skipped.
namespace OfferCommandHelper {

void UpdateRemoveAdsOfferConfig(const RemoveAdsOfferConfigData& data);
void UpdateOfflineCashManagerOfferConfig(const OfflineCashManagerOfferConfigData& data);
void UpdateStarterOfferConfig(const StarterOfferConfigData& data);

void UpdateRemoveAdsOfferData(const RemoveAdsOfferInfoGroup& data);
void UpdateOfflineCashManagerOfferData(const OfflineCashManagerOfferInfoGroup& data);
/// An empty one clears the starter offer.
void UpdateStarterOfferData(const Shared<StarterOfferInfoData>& data);

void UpdateStarterOfferStatusInfo(const StarterOfferStatusInfoData& info);
void UpdateStarterOfferInitializedStatusInfo();
void UpdateStarterOfferPurchasedStatusInfo(bool value);

} // namespace OfferCommandHelper

} // namespace vantrel
