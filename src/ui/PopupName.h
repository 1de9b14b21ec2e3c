#pragma once

#include "engine/core/Enum.h"

namespace vantrel {

/// Every popup of the game. A member's name is also the name of the popup's node.
NAMED_ENUM(PopupName, IdleCashPopup = 1, IdleCashResultPopup, FactoryPopup, WorkerPopup, TransporterPopup,
           BaseStationPopup, ProductPopup, ProductResearchPopup, ProductResearchCompletePopup, SatelliteStationPopup,
           AdCampaignPopup, BoosterPopup, UFOPopup, RocketPopup, RocketResultPopup, SettingsPopup,
           AdCampaignResultPopup, UFOResultPopup, ReviewPopup, RewardPopup, StorePurchaseFailedPopup, NoInternetPopup,
           PurchaseGetMorePopup, BlackFridayCampaignPopup, StarterOfferPopup, SuperDealOfferPopup, PurchaseConfirmPopup,
           FollowAndEarnGemPopup, SectorDiscoveredPopup, SkipTimerPopup, ProductInfoPopup, RemoveAdsOfferPopup,
           FreeRemoveAdsRewardPopup, BoosterInfoPopup, BoosterConfirmationPopup, IdleCashInfoPopup,
           FreeBoosterRewardPopup, BoosterFinishedReminderPopup, MiniGameRefillPopup, FreeTutorialGemRewardPopup,
           VideoPopup, NewFactoryTVPopup, OfflineCashManagerOfferPopup, LoginPopup, LoginFailedPopup,
           LoginChooseSidePopup, LoginCompletedPopup, MiniGamePrizeRefusedPopup, LoginMovedPopup);

} // namespace vantrel
