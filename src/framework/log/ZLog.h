#pragma once

#include "engine/core/Enum.h"
#include "framework/log/ZLogger.h"

namespace vantrel {

NAMED_ENUM(ZLogName, Initializer, DataInitialize, PFCommandRequest, PFCommandApi, PlayFab, RealtimeDatabase, Game,
           Reward, Sector, Research, MiniGame, MainGameState, MiniGameState, GameStateContainer, MiniGameStateContainer,
           GameStateController, GameSectorController, PlanetController, FactoryController, TransporterController,
           WorkerController, MiniGameStateController, MobileNotification, HapticService, AdManager, AdModuleIronSource,
           Analytic, OfferManager, Offer, Offer_Starter, Offer_SuperDeal, Offer_RemoveAds, Offer_OfflineCashManager,
           RemoveAdsManager, AdService, AdAdapter_IronSource, DebugOptions, ResourceService, Tutorial,
           GalaxyMenuSectorItem, ABTesting, State, StateContainer, Common, Inventory, Store, PopupManager, Booster,
           ClickUIManager, BoosterService, OfferService, OfflineManager);

/// The game's log. A channel prints only once it is registered and enabled.
/// A text names its class and method first, then the detail.
namespace ZLog {

void Log(std::string_view log, ZLogName name, LogType level = LogType::Log);
void Warning(std::string_view log, ZLogName name);
void Error(std::string_view log, ZLogName name);

void Register(ZLogName name, ZLogState state, Color color);
void Register(ZLogConfig logConfig);
void UnRegister(ZLogName name);

/// The history, a line per entry.
std::string GetLogs();

} // namespace ZLog
} // namespace vantrel
