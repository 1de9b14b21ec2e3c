#pragma once

#include <array>

/// The labels that tell apart events of one name: popups, tutorial parts and tutorial steps.
namespace vantrel::ZAnalyticEventNameParam {

constexpr char PopupOpen_Product[] = "productTree";
constexpr char PopupOpen_ProductResearch[] = "productResearch";

constexpr char TutorialMainV2VideoShow[] = "VideoShow";
constexpr char TutorialMainV2Factory1Unlock[] = "Factory1Unlock";
constexpr char TutorialMainV2Transporter1Start[] = "Transporter1Start";
constexpr char TutorialMainV2Transporter1Deploy[] = "Transporter1Deploy";
constexpr char TutorialMainV2Transporter1InfoBubble[] = "Transporter1MineralFill";
constexpr char TutorialMainV2Worker1Unlock[] = "Worker1Unlock";
constexpr char TutorialMainV2Worker1ShowInfo1[] = "Worker1Produce";
constexpr char TutorialMainV2Worker1ShowInfo2[] = "Worker1Sleep";
constexpr char TutorialMainV2Transporter1PopupOpen[] = "Transporter1PopupOpen";
constexpr char TutorialMainV2Transporter1UpgradeComplete[] = "Transporter1UpgradeComplete";
constexpr char TutorialMainV2Transporter1PopupClose[] = "Transporter1PopupClose";
constexpr char TutorialMainV2Factory1PopupOpen[] = "Factory1PopupOpen";
constexpr char TutorialMainV2Factory1UpgradeComplete[] = "Factory1UpgradeComplete";
constexpr char TutorialMainV2Factory1PopupClose[] = "Factory1PopupClose";
constexpr char TutorialMainV2AdCampaignPopupOpen[] = "AdCampaignPopupOpen";
constexpr char TutorialMainV2AdCampaignClaim[] = "AdCampaignClaim";
constexpr char TutorialMainV2AdCampaignComplete[] = "AdCampaignComplete";
constexpr char TutorialMainV2RewardPopupDone[] = "RewardPopupDone";
constexpr char TutorialMainV2Worker1PopupOpen[] = "Worker1PopupOpen";
constexpr char TutorialMainV2Worker1UpgradeComplete[] = "Worker1UpgradeComplete";
constexpr char TutorialMainV2Worker1PopupClose[] = "Worker1PopupClose";
constexpr char TutorialMainV2Complete[] = "Complete";

constexpr char TutorialStoreV2StoreScreenOpen[] = "StoreScreenOpen";
constexpr char TutorialStoreV2GemRewardComplete[] = "GemRewardComplete";
constexpr char TutorialStoreV2GemRewardDone[] = "GemRewardDone";
constexpr char TutorialStoreWorkerUnlocked[] = "WorkerUnlocked";
constexpr char TutorialStoreRewardPopupShow[] = "FreeGemRewardPopupShow";
constexpr char TutorialStoreRewardClaim[] = "GemRewardClaimed";
constexpr char TutorialStoreRewardPopupHide[] = "FreeGemRewardPopupHide";

constexpr char TutorialProductV2ProductScreenOpen[] = "ProductScreenOpen";
constexpr char TutorialProductV2ProductTreePopupOpen[] = "ProductTreePopupOpen";
constexpr char TutorialProductV2ProductResearchStarted[] = "ProductResearchStarted";
constexpr char TutorialProductV2ProductResearchSkipWithGem[] = "ProductResearchSkipped";
constexpr char TutorialProductV2ProductResearchCompletePopupOpen[] = "ProductResearchCompletePopupOpen";
constexpr char TutorialProductV2ProductResearchCompleteResult[] = "ProductResearchCompleteResult";
constexpr char TutorialProductV2HomeScreenOpen[] = "HomeScreenOpen";

constexpr char TutorialBaseStationV2BaseStationTabOpen[] = "BaseStationTabOpen";
constexpr char TutorialBaseStationV2BaseStationPopupOpen[] = "BaseStationPopupOpen";
constexpr char TutorialBaseStationV2BaseStationUpgradeComplete[] = "BaseStationUpgradeComplete";
constexpr char TutorialBaseStationV2BaseStationPopupClose[] = "BaseStationPopupClose";
constexpr char TutorialBaseStationV2FactoryTabOpen[] = "FactoryTabOpen";

constexpr char TutorialSectorV2EnoughCashHomeScreen[] = "EnoughCashHomeScreen";
constexpr char TutorialSectorV2GalaxyScreenOpen[] = "GalaxyScreenOpen";
constexpr char TutorialSectorV2SectorUnlock[] = "SectorUnlock";
constexpr char TutorialSectorV2TimerSkip[] = "TimerSkip";
constexpr char TutorialSectorV2PlanetClick[] = "PlanetClick";
constexpr char TutorialSectorV2Complete[] = "Complete";
constexpr char TutorialSectorV2SectorDiscoveredPopupShow[] = "SectorDiscoveredPopupShow";
constexpr char TutorialSectorV2SectorDiscoveredPopupHide[] = "SectorDiscoveredPopupHide";
constexpr char TutorialSectorV2SectorDownload[] = "Sector2Download";

constexpr char TutorialCore[] = "Core";
constexpr char TutorialStore[] = "Store";
constexpr char TutorialProduct[] = "Product";
constexpr char TutorialBaseStation[] = "BaseStation";
constexpr char TutorialSector[] = "Sector";

/// The label of each step of the core part, by step id. There is no step 0.
constexpr std::array TutorialPartCoreIdList = {"", "VideoShow", "Factory1Unlock", "VideoShow", "Transporter1Start", "VideoShow", "Transporter1Deploy", "Worker1Unlock", "Worker1Produce", "Worker1Sleep", "Transporter1PopupOpen", "Transporter1UpgradeComplete", "Transporter1PopupClose", "Factory1PopupOpen", "Factory1UpgradeComplete", "Factory1PopupClose", "AdCampaignPopupOpen", "AdCampaignClaim", "AdCampaignComplete", "Worker1PopupOpen", "Worker1UpgradeComplete", "Worker1PopupClose", "Complete"};

} // namespace vantrel::ZAnalyticEventNameParam
