#pragma once

#include "backend/commands/AccountCommands.h"
#include "backend/login/PlayFabLoginTypes.h"
#include "framework/lifecycle/ZService.h"

namespace vantrel {

class ZTimer;
struct LoginPlatformLinkFailedEventArgs;

/// Unlink is the forced link, which keeps this device's progress.
enum class PlayFabAccountRequest { Link, Unlink };
enum class LoginProcess { None, Link, DownloadData };

/// The account flows behind the four login popups: linking a social identity and, when that identity has an account
/// already, keeping this device's progress or downloading the other's.
///
/// A download changes nothing for good until the other account's documents are on the device. Until then the cloud save
/// writes nothing, and any failure logs in as before.
class LoginService final : public ZService {
public:
    PlayFabLoginTypes CurrentPlayFabLoginType() const { return _currentPlayFabLoginType; }
    PlayFabAccountRequest CurrentPlayFabAccountRequest() const { return _currentPlayFabAccountRequest; }
    LoginProcess CurrentLoginProcess() const { return _currentLoginProcess; }
    /// Another account's progress is on its way, and its login must not be crossed.
    bool IsDownloading() const { return _isDownloading; }
    static bool AskedLoginQuestion();

    /// Offers the link once per device; with `test`, whatever the conditions.
    static void ShowLoginPopup(bool test);
    static bool AllowShowLoginPopup(bool test);
    static void ShowLoginFailedPopup();
    /// The name's question: this device's game, or the one that the name reaches, whose documents the backend gave
    /// as `saved` where it could.
    void ShowLoginChooseSidePopup(const std::optional<Json>& saved) const;
    static void ShowLoginCompletedPopup();

    // The popups' choices.
    void LinkFacebook() { StartLink(PlayFabLoginTypes::Facebook); }
    void LinkApple() { StartLink(PlayFabLoginTypes::Apple); }
    /// The answers to a name that holds another account already.
    void KeepProgress();
    void StartDownloadProgress();
    void TryAgain();
    void Cancelled() { _currentLoginProcess = LoginProcess::None; }

private:
    void OnBegin() override;
    void OnEnd() override;

    void StartLink(PlayFabLoginTypes type);
    void UnlinkAccount();
    void SendAccountRequest();
    void CompleteProcess();
    void RestoreData();
    void AbandonDownload();

    void OnInitializeSuccess();
    void OnPlatformLoginSuccess();
    void OnLinkNotAllowed();
    void OnLinkSuccess();
    void OnLinkFailed(const LoginPlatformLinkFailedEventArgs& args);
    /// Reads what the game that the name reaches holds, for a while at most, and asks the name's question.
    void AskWhichGame();
    void OnUnlinkSuccess();
    void OnUnlinkFailed();
    void OnPlayFabLoginSuccess();
    void OnPlayFabLoginTimeOut();
    void OnStepFailed();
    void OnRestoreSuccess();
    void OnRestoreFailed();
    void OnRestartedAfterFailure();
    void OnPause(bool isPaused);
    void OnPlaying();

    /// Whether the name that this device was connected with still reaches its account.
    void CheckLinkedName();
    void OnAccountInfo(const PFCommand_AccountInfoGet::SuccessEventArgs& args);

    PlayFabLoginTypes _currentPlayFabLoginType = PlayFabLoginTypes::Custom;
    PlayFabAccountRequest _currentPlayFabAccountRequest = PlayFabAccountRequest::Link;
    LoginProcess _currentLoginProcess = LoginProcess::None;
    /// An attempt is under way. The process outlasts a failed one, for the player may try again.
    bool _isDownloading = false;

    PFCommand_AccountInfoGet _command_AccountInfoGet;
    /// Bounds the read of the game that the name reaches.
    Shared<ZTimer> _readTimer;
    /// Set once the question that waits for that read has been asked, or given up.
    std::shared_ptr<bool> _asking;
    /// NAME MOVED waits for the main screen, with the kind of name that moved ("Facebook").
    bool _isMoveToTell = false;
    std::string _movedName;
};

} // namespace vantrel
