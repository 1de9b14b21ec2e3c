/*
 * Carries out the start-up steps that talk to the backend, from the PlayFab configuration to the
 * inventory. A step's OnInit subscribes and sends, and its handlers lead to InitNext, which starts
 * the next step inside the same call. Because of that, handlers store their results and drop
 * shared listeners before they call it. The batch steps tick off answers by function name and go
 * on when none is left. The cloud step can instead send the chain back to the load of the
 * documents, so the steps from there on must be able to run twice.
 */
#include "shell/startup/BackendSteps.h"

#include "backend/PlayFabDataStore.h"
#include "backend/PlayFabTitleDataStore.h"
#include "backend/ServiceContainer.h"
#include "backend/cloudsave/PlayFabDataTransferModule.h"
#include "backend/cloudsave/SavedGameConflict.h"
#include "backend/commands/AdCommands.h"
#include "backend/commands/ConfigCommands.h"
#include "backend/commands/MiniGameCommands.h"
#include "backend/commands/offers/RemoveAdsCommands.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/core/Application.h"
#include "framework/log/ZLog.h"
#include "framework/util/RemoveFromAll.h"
#include "monetization/offers/OfferService.h"
#include "services/abtesting/ABTestingService.h"
#include "shell/startup/ServiceSteps.h"

namespace vantrel {
namespace {

namespace Function = PFCommandFunctionNames;

void LogLine(std::string_view text) {
    ZLog::Log(text, ZLogName::Initializer);
}

} // namespace

// Ready runs on the erase that empties the set. With A and B awaited, A's answer leaves one name
// and nothing happens, and B's leaves none and calls Ready. A repeated or unknown name erases
// nothing, so it can't call Ready a second time. The set holds views, so the awaited names must
// point to text that outlives the wait.
void BatchInitializer::SetAnswered(std::string_view functionName) {
    if (_unanswered.erase(functionName) > 0 && _unanswered.empty())
        Ready();
}

void PlayFabConfigInitializer::OnInit() {
    PlayFabService& backend = *Services().PlayFab;
    backend.OnPlayFabConfigGetSuccessEvent.Add(this, [this] {
        // The listeners go first, since a later configuration request by anyone else would
        // otherwise start the next step again.
        RemoveEvents();
        InitNext();
    });
    backend.OnPlayFabConfigGetFailedEvent.Add(this, [this](const PlayFabConfigGetFailedEventArgs& args) {
        RemoveEvents();
        // Unlike the other steps here, a failed answer does not go on: the chain is told the
        // reason, and InitNext is not called.
        OnFail(args.Reason);
    });
    backend.GetPlayFabConfig();
    AddTag();
}

void PlayFabConfigInitializer::RemoveEvents() {
    Services().PlayFab->OnPlayFabConfigGetSuccessEvent.RemoveAll(this);
    Services().PlayFab->OnPlayFabConfigGetFailedEvent.RemoveAll(this);
}

void PlayFabConfigInitializer::AddTag() {
    // Without an entry for this test, or with one that has no variant tag, the player stays
    // untagged.
    const auto test = Services().ABTesting->GetABTestingDbo<ABRemoveAdsv2Dbo>(ABTestingId::RemoveAdsv2);
    if (test && test->PlayFabVariantTag)
        Services().PlayFab->AddPlayerTags(*test->PlayFabVariantTag);
}

void PlayFabTitleDataInitializer::OnInit() {
    using Self = PlayFabTitleDataInitializer;
    Log("Request: TitleDataGet");
    _command_TitleDataGet.Subscribe(this, &Self::OnRequestSuccess, &Self::OnRequestFail, &Self::OnRequestTimeOut)
        .Request();
}

void PlayFabTitleDataInitializer::OnRequestSuccess(const PFCommand_TitleDataGet::SuccessEventArgs& args) {
    Log("Request: TitleDataGet: Success");
    // Saved before InitNext, because the next step runs within that call and may already read the
    // store.
    PlayFabTitleDataStore::Instance().Save(args.Result.Data);
    InitNext();
}

void PlayFabTitleDataInitializer::OnRequestFail(const PFCommand_TitleDataGet::FailEventArgs& args) {
    Log("Request: TitleDataGet: Fail\n" + args.Error.Message);
    // A failure, like the timeout below, leaves the title data store as it was, and the start goes
    // on with that.
    InitNext();
}

void PlayFabTitleDataInitializer::OnRequestTimeOut() {
    Log("Request: TitleDataGet: TimeOut");
    InitNext();
}

// Sends one configuration command and ticks it off on either outcome. The command's own function
// name is what gets ticked off, so it must be among the names given to Await, or the step would
// wait without end. A null reply still counts as an answer, and reportsMissingData just adds a log
// line for it.
template <class TCommand>
void ConfigInitializer::Request(std::string_view name, bool reportsMissingData) {
    const std::string_view function = Command<TCommand>().FunctionName();
    // Captures by value, since the answer may come after this method has returned. The name is a
    // view, so callers must pass text that lives on, as the literals in OnInit do.
    const auto onSuccess = [=, this](const typename TCommand::Reply& data) {
        LogLine(fmt::format("ConfigInitializer.OnRequestSuccess_{}", name));
        if (!data && reportsMissingData)
            LogLine(fmt::format("Step-8: ConfigInitializer.OnRequestSuccess_{}: DATA IS NULL", name));
        SetAnswered(function);
    };
    const auto onFail = [=, this](const OnCommandRequestFailEventArgs& args) {
        LogLine(fmt::format("ConfigInitializer.OnRequestFail_{}\n{}", name, args.Error.Message));
        SetAnswered(function);
    };
    LogLine(fmt::format("ConfigInitializer.RequestCommand_{}", name));
    Command<TCommand>().Subscribe(this, onSuccess, onFail).Request(true);
}

void ConfigInitializer::OnInit() {
    // When requests aren't allowed, the step goes on before it has awaited or subscribed to
    // anything, so there is nothing to undo.
    if (!Services().PlayFab->CheckAllowRequest()) {
        LogLine("Step-8: ConfigInitializer.Begin: Return Ready -> CheckAllowRequest");
        return InitNext();
    }
    Await({Function::GameConfig_Get, Function::MiniGameConfig_Get, Function::AdConfig_Get,
           Function::GetFreeRemoveAdsConfig});
    Request<PFCommand_GameConfigGet>("GameConfigGet", true);
    Request<PFCommand_MiniGameConfigGet>("MiniGameConfigGet", true);
    Request<PFCommand_AdConfigGet>("AdConfigGet", false);
    RequestFreeRemoveAdsConfig();
}

// Stands apart from Request because this command's success handler takes no data. It ticks off its
// function name on both outcomes in the same way.
void ConfigInitializer::RequestFreeRemoveAdsConfig() {
    static constexpr std::string_view LOG = "Step-8: ConfigInitializer.RequestCommand -> FreeRemoveAdsConfigGet";
    const auto onSuccess = [this] {
        LogLine(fmt::format("{}: Success", LOG));
        SetAnswered(Function::GetFreeRemoveAdsConfig);
    };
    const auto onFail = [this](const OnCommandRequestFailEventArgs& args) {
        LogLine(fmt::format("{}: Fail\n{}", LOG, args.Error.Message));
        SetAnswered(Function::GetFreeRemoveAdsConfig);
    };
    LogLine(LOG);
    Command<PFCommand_FreeRemoveAdsConfigGet>().Subscribe(this, onSuccess, onFail).Request();
}

void ConfigInitializer::Ready() {
    LogLine("Step-8: ConfigInitializer.Ready - Enter");
    LogLine("Step-8: ConfigInitializer.Ready - Exit");
    // Unsubscribes before InitNext, so that later requests of the same commands don't reach a step
    // that is done.
    Command<PFCommand_GameConfigGet>().Unsubscribe(this);
    Command<PFCommand_MiniGameConfigGet>().Unsubscribe(this);
    Command<PFCommand_AdConfigGet>().Unsubscribe(this);
    Command<PFCommand_FreeRemoveAdsConfigGet>().Unsubscribe(this);
    InitNext();
}

void OfferInitializer::OnInit() {
    // Builds a handler that remembers which request it answers. The success and the failure event
    // of one request get the same function name, so whichever comes ticks that request off.
    const auto answer = [this](std::string_view function, std::string_view handler) {
        return [=, this] { OnAnswer(function, handler); };
    };
    LogLine("OfferInitializer.Initialize");
    Await({Function::GetOfferConfig, Function::GetOfferStatusInfoData});
    OfferService& offers = *Services().Offer;
    // The handlers are in place before Begin and the two requests, so an answer that comes within
    // those calls is not missed.
    offers.OnGetOfferConfigSuccessEvent.Add(this, answer(Function::GetOfferConfig, "OnGetOfferConfigSuccess"));
    offers.OnGetOfferConfigFailedEvent.Add(this, answer(Function::GetOfferConfig, "OnGetOfferConfigFailed"));
    offers.GetOfferStatusInfoDataSuccessEvent.Add(
        this, answer(Function::GetOfferStatusInfoData, "OnGetOfferPlayerTitleDataSuccess"));
    offers.GetOfferStatusInfoDataFailedEvent.Add(
        this, answer(Function::GetOfferStatusInfoData, "OnGetOfferPlayerTitleDataFailed"));
    offers.Begin();
    offers.RequestCommand_GetOfferConfig(false);
    offers.RequestCommand_GetOfferStatusInfoData(false);
}

void OfferInitializer::OnAnswer(std::string_view functionName, std::string_view handler) {
    LogLine(fmt::format("OfferInitializer.{}", handler));
    LogLine("OfferInitializer.AllowReady");
    SetAnswered(functionName);
}

void OfferInitializer::Ready() {
    LogLine("OfferInitializer.Ready");
    LogLine("OfferInitializer.Next");
    OfferService& offers = *Services().Offer;
    // The cloud step can make the start run through here again. Handlers left behind would then be
    // doubled by those that OnInit adds.
    RemoveFromAll(this, offers.OnGetOfferConfigSuccessEvent, offers.OnGetOfferConfigFailedEvent,
                  offers.GetOfferStatusInfoDataSuccessEvent, offers.GetOfferStatusInfoDataFailedEvent);
    InitNext();
}

void CloudDataInitializer::OnInit() {
    // The same object runs again after the chain has gone back. A flag left true from the first
    // run would send the chain back once more, and so on without end.
    _hasLoadedAgain = false;
    Services().SavedGame->BeginStartCloudStep();
    // A take of the account's game loads its documents in place of those that the steps before this one have brought
    // in line with the backend: the boosters, the offers, the store and the configurations would be the account's old
    // copies until the next start.
    const auto loadedAgain = [this] { _hasLoadedAgain = true; };
    Repositories().OnReady.Add(this, loadedAgain);
    Repositories().OnFail.Add(this, loadedAgain);
    PlayFabService& backend = *Services().PlayFab;
    backend.OnPlayFabWriteStorageObjectsSuccessEvent.Add(this, [this] {
        Log("OnPlayFabWriteStorageObjectsSuccess");
        // The read follows a successful write, so what comes back already includes this device's
        // documents.
        Services().PlayFab->SendReadRequest();
    });
    backend.OnPlayFabWriteStorageObjectsFailedEvent.Add(this, [this] {
        if (!Services().PlayFab->DataTransferModule->HasChangedGame()) {
            Finish("OnPlayFabWriteStorageObjectsFailed");
            return;
        }
        // Another device has written the account's game since: this one takes it, or will ask which to play.
        Log("OnSavedGameChanged");
        // Has to come before the next line, since RemoveEvents also clears the OnSettledEvent
        // listeners. The two repository listeners stay, so a load during the wait for the
        // settlement still sets _hasLoadedAgain.
        RemoveEvents();
        Services().SavedGame->OnSettledEvent.Add(this, [this] { Finish("OnSavedGameSettled"); });
        Services().SavedGame->HoldStartUntilSettled();
    });
    backend.OnPlayFabReadStorageObjectsSuccessEvent.Add(this, [this] { Finish("OnPlayFabReadStorageObjectsSuccess"); });
    backend.OnPlayFabReadStorageObjectsFailedEvent.Add(this, [this] { Finish("OnPlayFabReadStorageObjectsFailed"); });
    backend.SendWriteAllRequest();
}

void CloudDataInitializer::RemoveEvents() {
    PlayFabService& backend = *Services().PlayFab;
    backend.OnPlayFabWriteStorageObjectsSuccessEvent.RemoveAll(this);
    backend.OnPlayFabWriteStorageObjectsFailedEvent.RemoveAll(this);
    backend.OnPlayFabReadStorageObjectsSuccessEvent.RemoveAll(this);
    backend.OnPlayFabReadStorageObjectsFailedEvent.RemoveAll(this);
    Services().SavedGame->OnSettledEvent.RemoveAll(this);
}

// The one exit of the step: the write, read and settlement paths end here, so BeginStartCloudStep
// gets its matching EndStartCloudStep before the chain moves in either direction.
void CloudDataInitializer::Finish(std::string_view log) {
    Log(log);
    RemoveEvents();
    RemoveFromAll(this, Repositories().OnReady, Repositories().OnFail);
    Services().SavedGame->EndStartCloudStep();
    if (!_hasLoadedAgain) {
        InitNext();
        return;
    }
    // The start goes on from that load as from its own: the backend's replies are applied to these documents, and
    // they are written back with them. On the next frame, since the take that has loaded them is still on the stack.
    Log("OnDocumentsLoadedAgain");
    App().Post(Callback(this, [this] { InitAgainFrom<RepositoryInitializer>(); }));
}

void InventoryInitializer::OnInit() {
    using Self = InventoryInitializer;
    LogLine("InventoryInitializer.RequestGetUserInventory");
    // The failure and the timeout share one handler, which goes on without touching the kept
    // balance or items.
    _command_GetUserInventory
        .Subscribe(this, &Self::OnGetUserInventorySuccess, &Self::OnGetUserInventoryFail, &Self::OnGetUserInventoryFail)
        .Request();
}

void InventoryInitializer::Keep(const GetUserInventoryResult& result) {
    const auto& balances = result.VirtualCurrency;
    // A reply without the gem code leaves the kept balance alone instead of setting it to 0. The
    // item list below is replaced in any case, even by an empty one.
    if (const auto gems = balances.find(PlayFabConfig::HardCurrencyCode); gems != balances.end())
        CurrencyManager::KeepHardCurrency(gems->second, HardCurrencyReading::FirstOfStart);
    PlayFabDataStore::Instance().Inventory = result.Inventory;
}

void InventoryInitializer::OnGetUserInventorySuccess(const PFCommand_GetUserInventory::SuccessEventArgs& args) {
    LogLine("InventoryInitializer.OnGetUserInventorySuccess");
    Keep(args.Result);
    InitNext();
}

void InventoryInitializer::OnGetUserInventoryFail() {
    LogLine("InventoryInitializer.OnGetUserInventoryFail");
    InitNext();
}

} // namespace vantrel
