/*
 * Runs the start-up requests as a list of entries, each with closures for sending, applying and
 * unsubscribing. Begin clears the earlier run and, when requests are allowed, has Init list the
 * entries and send them. Replies are only stored as they arrive; successes, failures and requests
 * with nothing to ask all end in SetAnswered. Once no entry is left waiting, Ready applies the
 * stored replies in list order, clears the list and raises the ready event. Entries are found by
 * index, so the list is filled in Init and emptied only as a whole.
 */
#include "backend/sync/DataIntegrityManager.h"

#include "backend/ServiceContainer.h"
#include "backend/commands/AdCommands.h"
#include "backend/commands/ConfigCommands.h"
#include "backend/commands/ResearchCommands.h"
#include "backend/commands/RewardCommands.h"
#include "backend/commands/SectorUnlockCommands.h"
#include "backend/commands/offers/RemoveAdsCommands.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "engine/core/Application.h"
#include "engine/core/Text.h"
#include "framework/log/ZLog.h"

#include <algorithm>

namespace vantrel {
namespace {

void LogStep(std::string_view text) {
    ZLog::Log(fmt::format("Step-8: DataIntegrityManager.{}", text), ZLogName::DataInitialize);
}

bool RequestPastProgress(PFCommand_RewardPastProgressGive& command) {
    command.Request(PastProgressRewardRequestData::FromRepository(), true);
    return true;
}

bool RequestFreeRewardUpdate(PFCommand_RemoveAdsUpdateFreeReward& command) {
    const bool isGranted = Repositories().RemoveAds->IsFreeRewardGranted();
    const bool isDurable = Repositories().RemoveAds->IsRemoveAdsDurable();
    constexpr std::string_view PREFIX = "DataIntegrityManager: RequestCommand_RemoveAdsUpdateFreeReward";
    Console::Log(fmt::format("{}: isFreeRemoveAdsRewardGranted - {}", PREFIX, ToString(isGranted)));
    Console::Log(fmt::format("{}: isRemoveAdsDurable - {}", PREFIX, ToString(isDurable)));
    // Only granted = false with durable = true sends the update. The other three pairs return
    // false, and the entry counts as answered without a request.
    if (isGranted || !isDurable)
        return false;
    command.Request({.State = true});
    return true;
}

bool RequestAdCounters(PFCommand_GetAdPlacementData& command) {
    command.Request(AdPlacementDataRequestData::FromRepository());
    return true;
}

} // namespace

DataIntegrityManager& DataIntegrityManager::Instance() {
    return App().Store<DataIntegrityManager>();
}

void DataIntegrityManager::Begin(bool testMode) {
    LogStep(fmt::format("Begin (TestMode:{})", ToString(testMode)));
    // A late reply to a run still waiting would otherwise mark an entry of the new run by its
    // index.
    End();
    _testMode = testMode;
    LogStep("StartInitialize");
    if (Services().PlayFab->CheckAllowRequest()) {
        Init();
    } else {
        LogStep("StartInitialize: Return Ready -> CheckAllowRequest");
        // The list is empty here, so nothing is applied. Outside test mode the event is raised
        // before Begin returns, so listeners must be added before calling it.
        Ready();
    }
}

void DataIntegrityManager::End() {
    for (const DataIntegrityCommandData& entry : _commandDataList)
        entry.UnsubscribeAction();
    _commandDataList.clear();
}

template <class TCommand, class Send>
void DataIntegrityManager::Add(std::string_view name, LogStyle style, Send send) {
    using Reply = typename TCommand::Reply;
    // The place this entry is about to take. A pointer would not do, because later additions can
    // move the entries.
    const std::size_t index = _commandDataList.size();
    // Shared by onSuccess and ApplyAction, also across the copies of the entry that Init loops
    // over. After a failure it still holds the reply it was created with.
    const Shared<Reply> answer = Share<Reply>();

    const auto onSuccess = [this, index, answer](const Reply& data) {
        *answer = data;
        // The reply must be stored before this call, since the last answer runs Ready, and with it
        // ApplyAction, before returning.
        OnRequestSuccess(index, static_cast<bool>(data));
    };
    const auto onFail = [this, index](const OnCommandRequestFailEventArgs& args) {
        OnRequestFail(index, args.Error.Message);
    };
    const auto request = [this, index, send, onSuccess, onFail] {
        // A refusal is raised inside the request, so listen first.
        Command<TCommand>().Subscribe(this, onSuccess, onFail);
        // No reply will come after false, so without this the run would wait for ever.
        if (!send(Command<TCommand>()))
            SetAnswered(index);
    };
    _commandDataList.push_back({.Name = name,
                                .Style = style,
                                .RequestAction = request,
                                .ApplyAction = [answer] { Command<TCommand>().UpdateData(*answer); },
                                .UnsubscribeAction = [this] { Command<TCommand>().Unsubscribe(this); }});
}

void DataIntegrityManager::Init() {
    LogStep("Init");
    const auto ask = [](auto& command) {
        command.Request();
        return true;
    };
    // This is also the order in which Ready applies the replies, whichever arrives first. All are
    // listed before one is sent; otherwise a refused first request would find no other entry
    // waiting and finish the run early.
    Add<PFCommand_SectorConfigGet>("SectorConfigGet", LogStyle::Step, ask);
    Add<PFCommand_SectorListGet>("SectorListGet", LogStyle::Step, ask);
    Add<PFCommand_SectorUnlockProcessGet>("SectorUnlockProcessGet", LogStyle::Step, ask);
    Add<PFCommand_ProductConfigGet>("ProductConfigGet", LogStyle::Step, ask);
    Add<PFCommand_ProductListGet>("ProductListGet", LogStyle::Step, ask);
    Add<PFCommand_ProductResearchGet>("ProductResearchGet", LogStyle::Step, ask);
    Add<PFCommand_RewardPastProgressGive>("RewardPastProgressGive", LogStyle::Step, RequestPastProgress);
    Add<PFCommand_RemoveAdsUpdateFreeReward>("RemoveAdsUpdateFreeReward", LogStyle::Console, RequestFreeRewardUpdate);
    Add<PFCommand_GetAdPlacementData>("GetAdPlacementData", LogStyle::Console, RequestAdCounters);
    if (_testMode)
        return;

    // A copy, because refusals can finish the run from inside the last request.
    for (const DataIntegrityCommandData& entry : std::vector(_commandDataList)) {
        if (entry.Style == LogStyle::Step)
            LogStep(fmt::format("RequestCommand -> {}", entry.Name));
        else
            Console::Log(fmt::format("(DataIntegrityManager) - RequestCommand_{}", entry.Name));
        entry.RequestAction();
    }
}

void DataIntegrityManager::OnRequestSuccess(std::size_t index, bool hasData) {
    const DataIntegrityCommandData& entry = _commandDataList.at(index);
    if (entry.Style == LogStyle::Step) {
        LogStep(fmt::format("RequestCommand -> {}: Success", entry.Name));
        if (!hasData)
            LogStep(fmt::format("RequestCommand -> {}: Success: DATA IS NULL", entry.Name));
    } else {
        Console::Log(fmt::format("GameDataLoading Process: OnRequestSuccess_{}", entry.Name));
        if (!hasData)
            LogDataIsNull(entry.Name);
    }
    SetAnswered(index);
}

void DataIntegrityManager::OnRequestFail(std::size_t index, std::string_view message) {
    const DataIntegrityCommandData& entry = _commandDataList.at(index);
    if (entry.Style == LogStyle::Step)
        LogStep(fmt::format("RequestCommand -> {}: Fail\n{}", entry.Name, message));
    else
        Console::Log(fmt::format("GameDataLoading Process: OnRequestFail_{}", entry.Name));
    // The entry must not be used after this call, which may empty the list.
    SetAnswered(index);
}

void DataIntegrityManager::SetAnswered(std::size_t index) {
    _commandDataList.at(index).IsReady = true;
    // With nine entries, eight answers leave the run waiting and the ninth calls Ready.
    if (std::ranges::all_of(_commandDataList, &DataIntegrityCommandData::IsReady))
        Ready();
}

void DataIntegrityManager::Ready() {
    LogStep("Ready - Enter");
    if (_testMode) {
        LogStep("Ready -> Return : _testMode");
        return;
    }
    // One reply that can't be applied must not hold up the others, or the start.
    for (const DataIntegrityCommandData& entry : _commandDataList)
        Guarded(entry.ApplyAction);
    // Cleared before the event, so that a listener can call Begin again without losing the new
    // run's entries.
    End();
    LogStep("Ready - Exit");
    OnDataIntegrityManagerReadyEvent();
}

} // namespace vantrel
