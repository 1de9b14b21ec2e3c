#include "backend/cloudsave/SavedGameConflict.h"

#include "backend/PlayFabDataStore.h"
#include "backend/ServiceContainer.h"
#include "backend/cloudsave/PlayFabDataTransferModule.h"
#include "backend/cloudsave/SavedGameSummary.h"
#include "backend/cloudsave/SavedGameVersion.h"
#include "backend/login/PlayFabLoginModule.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "framework/log/ZLog.h"
#include "shell/Game.h"
#include "shell/ManagerContainer.h"
#include "ui/PopupManager.h"
#include "ui/popups/LoginPopups.h"

namespace vantrel {
namespace {

PlayFabDataTransferModule& CloudSave() {
    return *Services().PlayFab->DataTransferModule;
}

/// Whether the main screen is up, with its popups.
bool IsPlaying() {
    return ManagerContainer::HasInstance() && Managers().IsAllManagersReady() && Game::HasInstance();
}

/// Whether CHOOSE PROGRESS is open or waits its turn: a change of sector or state begins the layers again meanwhile.
bool IsQuestionUp() {
    const PopupManager& popups = *Managers().Popup;
    return popups.IsPopupOpen(PopupName::LoginChooseSidePopup) ||
           popups.ControlWaitingQueue(PopupName::LoginChooseSidePopup);
}

/// Whether every document that the account holds is this device's, as the device holds it.
bool IsOwnGame(const PFCommand_UserDataGet::SuccessEventArgs& args, const SavedGameVersion::Documents& played) {
    if (!args.Result.Data)
        return false;
    return std::ranges::all_of(*args.Result.Data, [&](const auto& record) {
        const auto own = std::ranges::find(played, record.first, &SavedGameVersion::Documents::value_type::first);
        if (own == played.end() || Json::FindMistake(own->second) || Json::FindMistake(record.second.Value))
            return false;
        return Json::Parse(own->second) == Json::Parse(record.second.Value);
    });
}

std::string DeviceText(const SavedGameVersion::Documents& documents, std::string_view key) {
    const auto document = std::ranges::find(documents, key, &SavedGameVersion::Documents::value_type::first);
    return document == documents.end() ? std::string() : document->second;
}

} // namespace

void SavedGameConflict::OnBegin() {
    CloudSave().OnSavedGameChangedEvent.Add(this, &SavedGameConflict::OnChanged);
    Services().OnPlayingEvent.Add(this, &SavedGameConflict::OnPlaying);
    App().OnPause.Add(this, &SavedGameConflict::OnResume);
    _command_SummaryGet.Subscribe(this, &SavedGameConflict::OnRead, &SavedGameConflict::OnUnread,
                                  &SavedGameConflict::OnUnread);
}

void SavedGameConflict::OnEnd() {
    for (EventBase* event : std::initializer_list<EventBase*>{&CloudSave().OnSavedGameChangedEvent,
                                                              &Services().OnPlayingEvent, &App().OnPause})
        event->RemoveAll(this);
    _command_SummaryGet.Unsubscribe(this);
}

void SavedGameConflict::HoldStartUntilSettled() {
    _startStep = StartStep::Held;
    if (_stage == Stage::TakingAtShow)
        TakeInPlace(); // The start waits for it now, before it derives anything from the documents.
    else if (_stage == Stage::Asking)
        OnSettledEvent(); // The question stands; the start goes on.
}

void SavedGameConflict::KeepThisGame() {
    if (IsAsking())
        Keep();
}

void SavedGameConflict::Keep() {
    Settle(true);
    Services().PlayFab->SendWriteAllRequest();
}

void SavedGameConflict::LoadSavedGame() {
    if (IsAsking())
        Take();
}

void SavedGameConflict::OnResume(bool isPaused) {
    // Another device may have played meanwhile.
    if (!isPaused && PlayFabDataStore::Instance().LoggedIn)
        CloudSave().CheckForChanges();
}

void SavedGameConflict::OnChanged() {
    if (_stage != Stage::Settled)
        return;
    _stage = Stage::Reading;
    std::vector<std::string> keys = {std::string(SavedGameSummary::SECTORS_KEY),
                                     std::string(SavedGameSummary::PLAYER_KEY)};
    // A device without a record, as one that was brought up to date since it last wrote, may find its own game there.
    if (!SavedGameVersion::HasRecord(PlayFabDataStore::PlayFabId()))
        for (const auto& [key, value] : CloudSave().CurrentDocuments())
            keys.push_back(key);
    _command_SummaryGet.Request({.PlayFabId = PlayFabDataStore::PlayFabId(), .KeyList = std::move(keys)});
}

void SavedGameConflict::OnRead(const PFCommand_UserDataGet::SuccessEventArgs& args) {
    if (_stage != Stage::Reading)
        return;
    _changed = {.Version = args.Result.DataVersion, .Documents = args.Result.Texts(args.Request.KeyList)};
    const auto text = [&](std::string_view key) {
        if (!args.Result.Data)
            return std::string();
        const auto found = args.Result.Data->find(std::string(key));
        return found != args.Result.Data->end() ? found->second.Value : std::string();
    };
    _changedSummary =
        SavedGameSummary::Describe(text(SavedGameSummary::SECTORS_KEY), text(SavedGameSummary::PLAYER_KEY));
    const std::string& account = PlayFabDataStore::PlayFabId();
    const SavedGameVersion::Documents played = CloudSave().PlayedDocuments(!IsPlaying());
    if (!SavedGameVersion::HasRecord(account) && IsOwnGame(args, played)) {
        // The account holds this device's game as the device left it, written before it kept a record of versions:
        // nobody else has played since, and the device writes on.
        Keep();
        return;
    }
    // What time alone changes, the cash and the stamps, is this device's own too: only a device that has not played
    // since it last read or wrote the account's game is known to hold nothing of its own. A backend that counts no
    // versions can't tell whether the other device's game came after this one's or was an older game written over it,
    // as a device of the previous release writes its own: the player says.
    if (!_changed.Version || SavedGameVersion::HasOwnSince(account, played))
        Ask();
    else
        Take();
}

void SavedGameConflict::OnUnread() {
    if (_stage == Stage::Reading)
        Settle(false);
}

void SavedGameConflict::Take() {
    if (_startStep == StartStep::Held || (_startStep != StartStep::Past && !IsPlaying())) {
        TakeInPlace();
        return;
    }
    // Past its cloud step, a start has derived links and figures from the documents that a load in place would lose:
    // the game restarts with the account's, once it shows.
    _stage = Stage::TakingAtShow;
    if (IsPlaying())
        OnPlaying();
}

void SavedGameConflict::TakeInPlace() {
    _stage = Stage::TakingInPlace;
    PlayFabDataTransferModule& cloud = CloudSave();
    const auto finish = [this](bool isRead) {
        CloudSave().OnPlayFabReadStorageObjectsSuccessEvent.RemoveAll(this);
        CloudSave().OnPlayFabReadStorageObjectsFailedEvent.RemoveAll(this);
        if (isRead)
            Repositories().Begin();
        Settle(false);
    };
    cloud.OnPlayFabReadStorageObjectsSuccessEvent.Add(this, [finish] { finish(true); });
    cloud.OnPlayFabReadStorageObjectsFailedEvent.Add(this, [finish] { finish(false); });
    cloud.SendReadAllRequest();
}

void SavedGameConflict::OnPlaying() {
    if (_stage == Stage::TakingAtShow) {
        _stage = Stage::Restarting;
        Game::Instance().RestartGame();
    } else if (_stage == Stage::Asking && !IsQuestionUp()) {
        const SavedGameVersion::Documents own = CloudSave().CurrentDocuments();
        const std::string ownSummary = SavedGameSummary::Describe(DeviceText(own, SavedGameSummary::SECTORS_KEY),
                                                                  DeviceText(own, SavedGameSummary::PLAYER_KEY));
        PopupManager::ShowDefault(
            PopupName::LoginChooseSidePopup,
            LoginPopupData{.Question = "Since this device last saved this game, another device has saved it too.\n"
                                       "Which one do you want to play?",
                           .DeviceSummary = ownSummary,
                           .DeviceInfo = "Play on here. The saved game of the other device is replaced.",
                           .SavedName = "Other device",
                           .SavedSummary = _changedSummary,
                           .SavedInfo = "Load it. The progress on this device is replaced.",
                           .Note = "Nothing of either game is saved until you choose.",
                           .Keep = [] { Services().SavedGame->KeepThisGame(); },
                           .Download = [] { Services().SavedGame->LoadSavedGame(); }},
            false);
    }
}

bool SavedGameConflict::OnRestored(bool isRead) {
    if (_stage != Stage::Restarting)
        return false;
    Settle(false);
    // Its own game is back, and none of it is written: the next write finds the account's game changed again. The
    // restore starts the game again once the login is back, as after a failed download.
    if (!isRead)
        Services().PlayFab->LoginModule->Login(PlayFabLoginTypes::Custom);
    return true;
}

void SavedGameConflict::Ask() {
    _stage = Stage::Asking;
    // The start goes on, and nothing is written until the player has chosen.
    OnSettledEvent();
    if (IsPlaying())
        OnPlaying();
}

void SavedGameConflict::Settle(bool isKept) {
    const auto& version = _changed.Version;
    ZLog::Log(!isKept   ? std::string("SavedGameConflict.Settle")
              : version ? fmt::format("SavedGameConflict.Settle: this device's game goes over version {}", *version)
                        : std::string("SavedGameConflict.Settle: this device's game goes over the account's"),
              ZLogName::PlayFab);
    _stage = Stage::Settled;
    CloudSave().SettleChangedGame(isKept ? &_changed : nullptr);
    OnSettledEvent();
}

} // namespace vantrel
