// The booster that every player is given once.

#include "backend/PlayFabDataStore.h"
#include "backend/ServiceContainer.h"
#include "backend/commands/BoosterCommands.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "data/booster/BoosterConfigRepository.h"
#include "data/booster/BoosterRepository.h"
#include "data/line/FactoryDataHelper.h"
#include "economy/boosters/BoosterLog.h"
#include "economy/boosters/BoosterManager.h"
#include "engine/core/Text.h"
#include "framework/log/ZEventExtension.h"
#include "screens/boosters/FreeBoosterRewardPopup.h"
#include "services/analytics/AnalyticService.h"
#include "shell/Game.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "ui/PopupManager.h"

namespace vantrel {

// The first check that fails ends the method and is the only one logged, so a logged reason also
// tells that the checks above it passed.
bool BoosterManager::AllowFreeRewardPopup() const {
    const auto refuse = [](std::string_view reason) {
        ZLog::Log(fmt::format("AllowShowFreeRewardPopup -> {} - Return False", reason), ZLogName::Booster);
        return false;
    };

    // Claiming the gift takes a backend request, so it is not offered while none may be sent.
    if (!Services().PlayFab->CheckAllowRequest())
        return refuse("(PlayFab.CheckAllowRequest: False");
    if (!TutorialHelper::IsPartComplete(TutorialPartId::Store))
        return refuse("(TutorialHelper.IsPartComplete(TutorialPartId.Store): False");
    if (IsFreeRewardGranted())
        return refuse("Booster.IsFreeRewardGranted: True");
    if (const Game& game = Game::Instance(); !game.ApplicationLayer().Initialized)
        return refuse("PresentationLayer.Initalized: " + std::string(ToString(game.PresentationLayer().Initialized)));

    // The worker that must be unlocked first is named by this config. It may be absent, so the
    // null check has to stay ahead of the reads of its ids.
    const Shared<FreeBoosterPopupConfigData>& place = PlayFabDataStore::Instance().FreeBoosterPopupConfig;
    if (!place)
        return refuse("PlayFabDataStore.FreeBoosterPopupConfig is NULL!");
    if (!FactoryDataHelper::HasUnlockedWorker(place->SectorId, place->FactoryIndex, place->WorkerIndex))
        return refuse(fmt::format("SectorId: {} - FactoryIndex: {} - WorkerIndex: {}", place->SectorId,
                                  place->FactoryIndex, place->WorkerIndex));
    return true;
}

// Without a definition there is nothing to offer, and GetFreeBoosterRewardData could not build its
// texts, so this check must come before that call. The appearance is reported only past it.
void BoosterManager::ShowFreeRewardPopup() {
    if (!GetFreeBoosterDefinition())
        return;
    ZLog::Log("FreeBoosterRewardPopup Show", ZLogName::Booster);
    Managers().Popup->ShowDefault(PopupName::FreeBoosterRewardPopup,
                                  FreeBoosterRewardPopupData{.RewardData = GetFreeBoosterRewardData()});
    Analytics().Firebase->FreeBoosterAppear();
}

// The caller must first make sure that GetFreeBoosterDefinition gives one, as ShowFreeRewardPopup
// does. A multiplier stored as "2.5" gives the title "x2.5", and the cast drops any fraction of a
// second.
FreeBoosterRewardData BoosterManager::GetFreeBoosterRewardData() const {
    const Shared<BoosterConfigDbo> definition = GetFreeBoosterDefinition();
    return {.Title = "x" + definition->MultiplierValue,
            .DescriptionFirst = "Thank you for playing Vantrel!",
            .DescriptionSecond = "We prepared a special GIFT for you!",
            .Duration = static_cast<int>(definition->DurationSeconds())};
}

Shared<BoosterConfigDbo> BoosterManager::GetFreeBoosterDefinition() const {
    return Repositories().BoosterConfig->GetFreeBoosterConfigDbo();
}

bool BoosterManager::IsFreeRewardGranted() const {
    return Repositories().Booster->IsFreeGranted();
}

void BoosterManager::ShowBoosterPopup() {
    Managers().Popup->ShowDefault(PopupName::BoosterPopup);
}

void BoosterManager::RequestCommand_GiveFreeBoosterReward() {
    Command<PFCommand_GiveFreeBoosterReward>().Request(CatalogVersionRequestData{});
}

void BoosterManager::OnRequestSuccess_GiveFreeBoosterReward(
    const Shared<PFCommand_GiveFreeBoosterRewardResponseData>& data) {
    // Reply has already logged missing data, and its false result keeps the right-hand side from
    // reading through null. This line is for data that lacks the list.
    if (BoosterLog::Reply("GiveFreeBoosterReward", data) && !data->InventoryBoosterList)
        BoosterLog::Error(
            "OnRequestSuccess_GiveFreeBoosterReward: command.Response.Data.InventoryBoosterList is NULL!");
    // A request can succeed and still grant nothing. The stock and the granted flag then stay as
    // they were.
    if (!data || !data->InventoryBoosterList || !data->FreeRewardGranted) {
        ZEventExtension::Raise(OnGiveBoosterFreeRewardFailedEvent, this);
        return;
    }

    // The list replaces the whole stock, less the items without remaining uses. Stock and flag are
    // set before the event, so that its listeners and the popup find both up to date.
    RefreshInventory(*data->InventoryBoosterList);
    Repositories().Booster->SetIsFreeGranted(true);
    ZEventExtension::Raise(OnGiveBoosterFreeRewardSuccessEvent, this);
    ShowBoosterPopup();
    Analytics().Firebase->FreeBoosterClaimed();
}

// A failed request raises the same event as a reply without the gift, so listeners need only one
// path for both.
void BoosterManager::OnRequestFail_GiveFreeBoosterReward() {
    BoosterLog::Log("OnRequestFail_GiveFreeBoosterReward");
    ZEventExtension::Raise(OnGiveBoosterFreeRewardFailedEvent, this);
}

} // namespace vantrel
