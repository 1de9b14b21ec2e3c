#include "economy/boosters/BoosterManager.h"

#include "backend/PlayFabDataStore.h"
#include "backend/ServiceContainer.h"
#include "backend/commands/BoosterCommands.h"
#include "backend/service/PlayFabService.h"
#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/booster/BoosterConfigRepository.h"
#include "data/booster/BoosterRepository.h"
#include "economy/boosters/BoosterDataStore.h"
#include "economy/boosters/BoosterHelper.h"
#include "economy/boosters/BoosterLog.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/player/PlayerManager.h"
#include "economy/states/StateManager.h"
#include "framework/log/ZEventExtension.h"
#include "framework/timer/TimerContainer.h"
#include "monetization/store/StoreManager.h"
#include "screens/boosters/BoosterFinishedReminderPopup.h"
#include "services/analytics/AnalyticService.h"
#include "shell/Game.h"
#include "shell/ManagerContainer.h"
#include "ui/PopupManager.h"

namespace vantrel {
namespace {

using BoosterLog::Log;

constexpr double TIMER_ROUND_SECONDS = 60;

/// True from the last check before its end.
bool IsFinished(const ActiveBoosterDbo& booster) {
    return (booster.EndDateUTC - DateTime::UtcNow()).TotalSeconds() <= Config::TIMER_DEFAULT_INTERVAL;
}

const BoosterGroupData* FindGroupOfUsedBooster(const PFCommand_UseBoosterResponseData& data) {
    if (!data.UsedBooster || !data.ActiveBoosterGroupList)
        return nullptr;
    const auto isUsed = [&used = *data.UsedBooster](const BoosterData& booster) {
        return booster.Category == used.Category && booster.MultiplierValue == used.MultiplierValue &&
               booster.Type == used.Type;
    };
    for (const BoosterGroupData& group : *data.ActiveBoosterGroupList) {
        if (std::ranges::any_of(group.BoosterList, isUsed))
            return &group;
    }
    return nullptr;
}

void ReportEnd(const PFCommand_HasBoosterFinishedResponseData& data) {
    if (!data.Booster)
        BoosterLog::Error("OnRequestSuccess_HasBoosterFinished: command.Response.Data Booster Data is NULL!");
    else if (!data.HasFinished)
        Log("OnRequestSuccess_HasBoosterFinished: command.Response.Data Has Not Finished");
    else
        Analytics().Firebase->BoosterCompleted(
            {.Id = fmt::format("{}x{}", data.Booster->Type, data.Booster->MultiplierValue)});
}

void ShowFinishedReminder() {
    // It leads to the store, which the mini-game's screen lacks: it waits for the return to the planet.
    if (StateManager::CurrentGameState() != GameState::MainGame) {
        BoosterDataStore::Instance().IsFinishedReminderWaiting = true;
        return;
    }
    BoosterDataStore::Instance().IsFinishedReminderWaiting = false;
    ZLog::Log("Booster Finished Reminder Popup Show", ZLogName::Booster);
    Managers().Popup->ShowDefault(PopupName::BoosterFinishedReminderPopup, BoosterFinishedReminderPopupData{});
}

void ShowFinishedReminder(const ActiveBoosterDbo& booster) {
    if (booster.Category != BoosterCategory::Booster) {
        Log("AllowCheck Booster Type : It is not CashMultiplier or Offline IdleCash Booster.");
        return;
    }
    ShowFinishedReminder();
}

std::vector<FinishedBooster>& FinishedBoosters() {
    return BoosterDataStore::Instance().FinishedBoosters;
}

} // namespace

void BoosterManager::OnBuild() {
    _timer = TimerContainer::Instance().CreateTimer("BoosterManager");
}

void BoosterManager::OnBegin() {
    Command<PFCommand_GetBoosters>().Subscribe(this, &BoosterManager::OnRequestSuccess_GetBoosters,
                                               [] { Log("OnRequestFailed_GetBoosters"); });
    Command<PFCommand_UseBooster>().Subscribe(this, &BoosterManager::OnRequestSuccess_UseBooster,
                                              &BoosterManager::OnRequestFail_UseBooster);
    Command<PFCommand_HasBoosterFinished>().Subscribe(this, &BoosterManager::OnRequestSuccess_HasBoosterFinished,
                                                      &BoosterManager::OnRequestFail_HasBoosterFinished);
    Command<PFCommand_GiveFreeBoosterReward>().Subscribe(this, &BoosterManager::OnRequestSuccess_GiveFreeBoosterReward,
                                                         &BoosterManager::OnRequestFail_GiveFreeBoosterReward);
    _timer->OnTick.Add(this, &BoosterManager::CheckBoosters);
    Managers().Store->OnPurchaseVCPItemSuccessEvent.Add(this, &BoosterManager::RequestCommand_GetBoosters);

    // No check may fall in the frame of a resume: the offline earnings at its end pay for what ran out meanwhile.
    Game::Instance().OnGameExitEvent.Add(this, [this] { _timer->RestartTimer(false); });
    // Another device of the account may have bought or used boosters meanwhile. They are read once the first check
    // has retired what ran out here, so that its reminder shows.
    Game::Instance().OnGameEnterEvent.Add(this, [this] { _isReadDue = true; });
    InitInventory();
    _timer->StartTimer(Config::TIMER_DEFAULT_INTERVAL, TIMER_ROUND_SECONDS, true);
    // What the manager before this one left: ends still to report, and a reminder from the claw machine, which
    // waits for the planet's screen.
    RequestCommand_HasBoosterFinished();
    Game::Instance().GameStateChangedEvent.Add(this, [] {
        if (BoosterDataStore::Instance().IsFinishedReminderWaiting)
            ShowFinishedReminder();
    });
}

void BoosterManager::OnEnd() {
    _timer->StopTimer(true);
    _timer->OnTick.RemoveAll(this);
    Game::Instance().OnGameExitEvent.RemoveAll(this);
    Game::Instance().OnGameEnterEvent.RemoveAll(this);
    Game::Instance().GameStateChangedEvent.RemoveAll(this);
    Managers().Store->OnPurchaseVCPItemSuccessEvent.RemoveAll(this);
    Command<PFCommand_GetBoosters>().Unsubscribe(this);
    Command<PFCommand_UseBooster>().Unsubscribe(this);
    Command<PFCommand_HasBoosterFinished>().Unsubscribe(this);
    Command<PFCommand_GiveFreeBoosterReward>().Unsubscribe(this);
}

SharedList<BoosterGroupDbo>& BoosterManager::GetActiveBoosterGroupDboList() const {
    return Repositories().Booster->GetActiveBoosterGroupDboList();
}

void BoosterManager::RemoveActiveBooster(const Shared<BoosterGroupDbo>& group) {
    std::erase(GetActiveBoosterGroupDboList(), group);
}

const SharedList<ExpiredBoosterDbo>& BoosterManager::GetExpiredBoosterDboList() const {
    return Repositories().Booster->GetExpiredBoosterDboList();
}

void BoosterManager::ClearExpiredBoosterDboList() {
    Repositories().Booster->GetExpiredBoosterDboList().clear();
}

Shared<BoosterConfigDbo> BoosterManager::GetBoosterDefinition(std::string_view id) const {
    return Repositories().BoosterConfig->GetBoosterConfigDbo(id);
}

Shared<BoosterConfigDbo> BoosterManager::GetBoosterDefinition(BoosterCategory category, BoosterType type,
                                                              std::string_view multiplierValue, float duration) const {
    return Repositories().BoosterConfig->GetBoosterConfigDbo(category, type, multiplierValue, duration);
}

// The stock.

SharedList<BoosterInventory> BoosterManager::GetBoosterInventoryList() const {
    auto inventory = BoosterDataStore::Instance().BoosterInventoryDboList.value_or(SharedList<BoosterInventory>{});
    std::ranges::stable_sort(inventory, {}, [](const Shared<BoosterInventory>& entry) {
        return std::pair(entry->BoosterDefinition->Type, -entry->BoosterDefinition->DurationSeconds());
    });
    return inventory;
}

void BoosterManager::InitInventory() {
    Log("InitInventory");
    auto& inventory = BoosterDataStore::Instance().BoosterInventoryDboList;
    if (inventory)
        return;
    auto& items = PlayFabDataStore::Instance().InventoryBoosters;
    inventory = CreateInventory(items.value_or(std::vector<ItemInstance>{}));
    items.emplace();
}

void BoosterManager::RefreshInventory(const std::vector<ItemInstance>& items) {
    Log("RefreshInventory.");
    std::vector<ItemInstance> counted = items;
    std::erase_if(counted, [](const ItemInstance& item) { return !item.RemainingUses; });
    BoosterDataStore::Instance().BoosterInventoryDboList = CreateInventory(counted);
}

SharedList<BoosterInventory> BoosterManager::CreateInventory(const std::vector<ItemInstance>& items) const {
    SharedList<BoosterInventory> inventory;
    for (const ItemInstance& item : items) {
        if (const Shared<BoosterConfigDbo> definition = GetBoosterDefinition(item.ItemId))
            inventory.push_back(BoosterHelper::CreateBoosterInventory(item, definition));
        else
            Log("CreateBoosterInventory: Booster Defination Not found!. Is it deleted from defination?");
    }
    return inventory;
}

void BoosterManager::RequestCommand_GetBoosters() {
    // The offline earnings of this run have paid for what ran while the player was away, so an ended booster that the
    // answer lists has run for no time since.
    Command<PFCommand_GetBoosters>().Request({.LastOnlineTime = DateTime::UtcNow().ToUnixMilliseconds()});
}

void BoosterManager::OnRequestSuccess_GetBoosters(const Shared<PFCommand_GetBoostersResponseData>& data) {
    if (BoosterLog::Reply("GetBoosters", data) && data->InventoryBoosterList)
        RefreshInventory(*data->InventoryBoosterList);
}

// Starting one.

void BoosterManager::Use(const std::string& id, int count, const std::optional<std::string>& batchId) {
    Log("Use.");
    RequestCommand_UseBooster(id, count, batchId);
}

void BoosterManager::UseOffline(std::string_view id) {
    Log("UseOffline.");
    const Shared<BoosterConfigDbo> definition = GetBoosterDefinition(id);
    if (!definition) {
        Log("UseOffline: Could Not Found Booster Config!");
        return;
    }
    Repositories().Booster->CreateOrUpdateBoosterGroupDbo(*definition);
    Repositories().Booster->Save();
    RaiseActivated(true);
}

void BoosterManager::RequestCommand_UseBooster(const std::string& boosterId, int useCount,
                                               const std::optional<std::string>& batchId) {
    Log("RequestCommand_UseBooster");
    // A refusal is reported from inside the request, and a screen must not hear of the start after that.
    ZEventExtension::Raise(OnBoosterActivateStartEvent, this);
    Command<PFCommand_UseBooster>().Request({.BoosterId = boosterId, .UseCount = useCount, .BatchId = batchId});
}

void BoosterManager::OnRequestSuccess_UseBooster(const Shared<PFCommand_UseBoosterResponseData>& data) {
    if (!BoosterLog::Reply("UseBooster", data))
        return RaiseActivated(false);
    if (!data->IsUsed) {
        // What the device shows is out of date, or it would not have asked: another device of the account has used
        // the boosters, and may have spent or earned gems too.
        TakeBackendBoosters(*data);
        Managers().Currency->CatchUpHardCurrency();
        ZEventExtension::Raise(OnBoosterActivatedEvent, this,
                               {.IsSuccess = data->IsBatchOver, .IsRefused = !data->IsBatchOver});
        return;
    }
    if (!FindGroupOfUsedBooster(*data)) {
        BoosterLog::Error("OnRequestSuccess_UseBooster: Booster Group Data is NULL!");
        RaiseActivated(false);
        return;
    }

    // All the groups, since another device's uses lengthen them too.
    TakeBackendBoosters(*data);
    RaiseActivated(true);
    BoosterDataStore::Instance().IsFinishedReminderWaiting = false;
    if (Managers().Popup->ControlWaitingQueue(PopupName::BoosterFinishedReminderPopup))
        Managers().Popup->RemoveFromWaitingQueueForSpesificPopup(PopupName::BoosterFinishedReminderPopup);
}

void BoosterManager::TakeBackendBoosters(const PFCommand_UseBoosterResponseData& data) {
    if (data.InventoryBoosters)
        RefreshInventory(*data.InventoryBoosters);
    if (_isReadDue) {
        // The offline earnings of a resume are yet to pay for what ran out while the player was away: only the group
        // that this use lengthened changes, and the read after the first check brings the rest.
        if (const BoosterGroupData* used = FindGroupOfUsedBooster(data))
            Repositories().Booster->CreateOrUpdateBoosterGroupDbo(*used);
        return;
    }
    // What has run out here is retired first, as every check does, so that its reminder shows.
    CheckBoosters();
    Repositories().Booster->UpdateBoosterGroupData(data.ActiveBoosterGroupList);
}

void BoosterManager::OnRequestFail_UseBooster() {
    Log("OnRequestFail_UseBooster");
    RaiseActivated(false);
}

void BoosterManager::RaiseActivated(bool isSuccess) {
    ZEventExtension::Raise(OnBoosterActivatedEvent, this, {.IsSuccess = isSuccess});
}

// Running out. The loops walk copies, because retiring a booster changes the lists.

void BoosterManager::CheckBoosters() {
    for (const auto& group : SharedList<BoosterGroupDbo>(GetActiveBoosterGroupDboList())) {
        if (!group)
            BoosterLog::Error("CheckBooster : BoosterGroup is NULL!.");
        else if (group->Type != BoosterType::Offline_IdleCash_Multiplier)
            CheckBooster(group);
    }
    OnBoostersCheckEvent();
    if (std::exchange(_isReadDue, false))
        RequestCommand_GetBoosters();
}

void BoosterManager::CheckBooster(const Shared<BoosterGroupDbo>& group) {
    group->Update();
    for (const auto& booster : SharedList<ActiveBoosterDbo>(group->Boosters)) {
        if (IsFinished(*booster))
            Retire(group, booster);
    }
}

void BoosterManager::Retire(const Shared<BoosterGroupDbo>& group, const Shared<ActiveBoosterDbo>& booster) {
    if (Services().PlayFab->CheckAllowRequest()) {
        FinishedBoosters().push_back({booster->Category, group->Type, fmt::to_string(group->MultiplierValue)});
        RequestCommand_HasBoosterFinished();
    } else {
        Repositories().Booster->GetExpiredOfflineBoosterDboList().push_back(
            BoosterHelper::CreateExpiredBooster(*booster));
    }

    Log("RemoveActiveBoosterDbo");
    std::erase(group->Boosters, booster);
    if (group->Boosters.empty())
        RemoveActiveBooster(group);
    ZEventExtension::Raise(OnBoosterFinishedEvent, this);
    ShowFinishedReminder(*booster);
}

void BoosterManager::RequestCommand_HasBoosterFinished() {
    // One at a time, because requests that overlap share one answer.
    auto& command = Command<PFCommand_HasBoosterFinished>();
    if (FinishedBoosters().empty() || command.State() == PFCommandRequestState::Waiting)
        return;
    Log("RequestCommand_HasBoosterFinished");
    const FinishedBooster booster = FinishedBoosters().front();
    FinishedBoosters().erase(FinishedBoosters().begin());
    command.Request({booster.Category, booster.Type, booster.Multiplier});
}

void BoosterManager::OnRequestSuccess_HasBoosterFinished(const Shared<PFCommand_HasBoosterFinishedResponseData>& data) {
    if (BoosterLog::Reply("HasBoosterFinished", data))
        ReportEnd(*data);
    RequestCommand_HasBoosterFinished();
}

void BoosterManager::OnRequestFail_HasBoosterFinished() {
    Log("OnRequestFail_HasBoosterFinished");
    RequestCommand_HasBoosterFinished();
}

} // namespace vantrel
