/*
 * Holds the fixed label texts for popups, tutorial steps and tutorial parts, and an array that
 * leads from a core step's id to its label. The array spells its texts out again instead of using
 * the constants, so a changed core label has to be changed in both places. Its entries are plain
 * character pointers, so labels have to be compared by their text and not by address.
 */
#pragma once

#include <array>

/// The labels that tell apart events of one name: popups, tutorial parts and tutorial steps.
namespace vantrel::ZAnalyticEventNameParam {

// The text says productTree where the constant says Product. Here and further down, the two can
// differ, so look up a label by its text.
inline constexpr char PopupOpen_Product[] = "productTree";
inline constexpr char PopupOpen_ProductResearch[] = "productResearch";

// This text stands at ids 1, 3 and 5 of TutorialPartCoreIdList, so the label alone does not tell
// which of the three steps was reached.
inline constexpr char TutorialMainV2VideoShow[] = "VideoShow";
inline constexpr char TutorialMainV2Factory1Unlock[] = "Factory1Unlock";
inline constexpr char TutorialMainV2Transporter1Start[] = "Transporter1Start";
inline constexpr char TutorialMainV2Transporter1Deploy[] = "Transporter1Deploy";
// The text speaks of a mineral fill, not of an info bubble. TutorialPartCoreIdList has no entry
// for it, so no step id leads to this label.
inline constexpr char TutorialMainV2Transporter1InfoBubble[] = "Transporter1MineralFill";
inline constexpr char TutorialMainV2Worker1Unlock[] = "Worker1Unlock";
// This label and the next are named after showing information, but their texts are Worker1Produce
// and Worker1Sleep, at ids 8 and 9 of the array.
inline constexpr char TutorialMainV2Worker1ShowInfo1[] = "Worker1Produce";
inline constexpr char TutorialMainV2Worker1ShowInfo2[] = "Worker1Sleep";
// Opening, upgrading and closing take three ids in a row: 10 to 12 for the transporter here, 13 to
// 15 for the factory and 19 to 21 for the worker.
inline constexpr char TutorialMainV2Transporter1PopupOpen[] = "Transporter1PopupOpen";
inline constexpr char TutorialMainV2Transporter1UpgradeComplete[] = "Transporter1UpgradeComplete";
inline constexpr char TutorialMainV2Transporter1PopupClose[] = "Transporter1PopupClose";
inline constexpr char TutorialMainV2Factory1PopupOpen[] = "Factory1PopupOpen";
inline constexpr char TutorialMainV2Factory1UpgradeComplete[] = "Factory1UpgradeComplete";
inline constexpr char TutorialMainV2Factory1PopupClose[] = "Factory1PopupClose";
inline constexpr char TutorialMainV2AdCampaignPopupOpen[] = "AdCampaignPopupOpen";
inline constexpr char TutorialMainV2AdCampaignClaim[] = "AdCampaignClaim";
inline constexpr char TutorialMainV2AdCampaignComplete[] = "AdCampaignComplete";
// Also absent from the array, where AdCampaignComplete at id 18 is followed directly by
// Worker1PopupOpen at id 19.
inline constexpr char TutorialMainV2RewardPopupDone[] = "RewardPopupDone";
inline constexpr char TutorialMainV2Worker1PopupOpen[] = "Worker1PopupOpen";
inline constexpr char TutorialMainV2Worker1UpgradeComplete[] = "Worker1UpgradeComplete";
inline constexpr char TutorialMainV2Worker1PopupClose[] = "Worker1PopupClose";
// The last core step, id 22. TutorialSectorV2Complete has the same text, so this label needs its
// tutorial part beside it to be clear.
inline constexpr char TutorialMainV2Complete[] = "Complete";

inline constexpr char TutorialStoreV2StoreScreenOpen[] = "StoreScreenOpen";
inline constexpr char TutorialStoreV2GemRewardComplete[] = "GemRewardComplete";
inline constexpr char TutorialStoreV2GemRewardDone[] = "GemRewardDone";
inline constexpr char TutorialStoreWorkerUnlocked[] = "WorkerUnlocked";
// The texts for showing and hiding this popup begin with FreeGem, while the claim between them
// reads GemRewardClaimed. A search by one prefix does not find all three.
inline constexpr char TutorialStoreRewardPopupShow[] = "FreeGemRewardPopupShow";
inline constexpr char TutorialStoreRewardClaim[] = "GemRewardClaimed";
inline constexpr char TutorialStoreRewardPopupHide[] = "FreeGemRewardPopupHide";

inline constexpr char TutorialProductV2ProductScreenOpen[] = "ProductScreenOpen";
inline constexpr char TutorialProductV2ProductTreePopupOpen[] = "ProductTreePopupOpen";
inline constexpr char TutorialProductV2ProductResearchStarted[] = "ProductResearchStarted";
// The text says only that the research was skipped. The gem appears in the constant's name alone.
inline constexpr char TutorialProductV2ProductResearchSkipWithGem[] = "ProductResearchSkipped";
inline constexpr char TutorialProductV2ProductResearchCompletePopupOpen[] = "ProductResearchCompletePopupOpen";
inline constexpr char TutorialProductV2ProductResearchCompleteResult[] = "ProductResearchCompleteResult";
inline constexpr char TutorialProductV2HomeScreenOpen[] = "HomeScreenOpen";

inline constexpr char TutorialBaseStationV2BaseStationTabOpen[] = "BaseStationTabOpen";
inline constexpr char TutorialBaseStationV2BaseStationPopupOpen[] = "BaseStationPopupOpen";
inline constexpr char TutorialBaseStationV2BaseStationUpgradeComplete[] = "BaseStationUpgradeComplete";
inline constexpr char TutorialBaseStationV2BaseStationPopupClose[] = "BaseStationPopupClose";
inline constexpr char TutorialBaseStationV2FactoryTabOpen[] = "FactoryTabOpen";

inline constexpr char TutorialSectorV2EnoughCashHomeScreen[] = "EnoughCashHomeScreen";
inline constexpr char TutorialSectorV2GalaxyScreenOpen[] = "GalaxyScreenOpen";
inline constexpr char TutorialSectorV2SectorUnlock[] = "SectorUnlock";
inline constexpr char TutorialSectorV2TimerSkip[] = "TimerSkip";
inline constexpr char TutorialSectorV2PlanetClick[] = "PlanetClick";
inline constexpr char TutorialSectorV2Complete[] = "Complete";
inline constexpr char TutorialSectorV2SectorDiscoveredPopupShow[] = "SectorDiscoveredPopupShow";
inline constexpr char TutorialSectorV2SectorDiscoveredPopupHide[] = "SectorDiscoveredPopupHide";
// The 2 is part of the fixed text and is not filled in from a sector's number.
inline constexpr char TutorialSectorV2SectorDownload[] = "Sector2Download";

// From here on the labels name a whole tutorial part, not a step in it. Of the five parts, only
// the core one has an array of step labels below.
inline constexpr char TutorialCore[] = "Core";
inline constexpr char TutorialStore[] = "Store";
inline constexpr char TutorialProduct[] = "Product";
inline constexpr char TutorialBaseStation[] = "BaseStation";
inline constexpr char TutorialSector[] = "Sector";

/// The label of each step of the core part, by step id. There is no step 0.
inline constexpr std::array TutorialPartCoreIdList = {"",
                                                      "VideoShow",
                                                      "Factory1Unlock",
                                                      "VideoShow",
                                                      "Transporter1Start",
                                                      "VideoShow",
                                                      "Transporter1Deploy",
                                                      "Worker1Unlock",
                                                      "Worker1Produce",
                                                      "Worker1Sleep",
                                                      "Transporter1PopupOpen",
                                                      "Transporter1UpgradeComplete",
                                                      "Transporter1PopupClose",
                                                      "Factory1PopupOpen",
                                                      "Factory1UpgradeComplete",
                                                      "Factory1PopupClose",
                                                      "AdCampaignPopupOpen",
                                                      "AdCampaignClaim",
                                                      "AdCampaignComplete",
                                                      "Worker1PopupOpen",
                                                      "Worker1UpgradeComplete",
                                                      "Worker1PopupClose",
                                                      "Complete"};

} // namespace vantrel::ZAnalyticEventNameParam
