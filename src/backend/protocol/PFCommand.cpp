#include "backend/protocol/PFCommand.h"

#include "backend/PlayFabConfig.h"
#include "backend/ServiceContainer.h"
#include "backend/cloudsave/PlayFabDataTransferModule.h"
#include "backend/protocol/LatestRefusal.h"
#include "backend/protocol/PFCommandFunctionNames.h"
#include "backend/service/PlayFabService.h"
#include "engine/core/Application.h"
#include "framework/log/ZLog.h"
#include "framework/timer/TimerContainer.h"
#include "platform/backend/BackendClient.h"
#include "shell/GameExit.h"

#include <algorithm>

namespace vantrel {
namespace {

using enum PFCommandRequestState;

constexpr float TICK_SECONDS = 0.5f;

/// While a reply is read, what it tells of the backend's clock may set the game's.
class ReplyClock {
public:
    explicit ReplyClock(DateTime askedAt) { App().Clock().OpenReply(askedAt); }
    ~ReplyClock() { App().Clock().CloseReply(); }
    ReplyClock(const ReplyClock&) = delete;
    ReplyClock(ReplyClock&&) = delete;
    ReplyClock& operator=(const ReplyClock&) = delete;
    ReplyClock& operator=(ReplyClock&&) = delete;
};

/// How long a call waits before it is sent again once the backend has found no room to keep it: doubled at each such
/// refusal, up to the longest, so that a full disk is asked at most every few seconds for each call rather than at
/// every tap and save, and a call still goes through within moments of there being room again.
constexpr double FIRST_NO_ROOM_PAUSE_SECONDS = 1;
constexpr double LONGEST_NO_ROOM_PAUSE_SECONDS = 4;

/// The backend takes the gems and the device gives the goods, so no later read makes up for a lost reply.
bool IsPaidOutByTheDevice(std::string_view call) {
    return call == PFCommandFunctionNames::ClaimAdWithHC;
}

} // namespace

void PFCommand::Cancel() {
    ForgetEarlierSends();
    if (_state == Waiting)
        Settle(Idle);
}

void PFCommand::Start(Call call) {
    if (_state != Waiting)
        ForgetEarlierSends();
    // Under the old id, a second try is told of the first one's payment instead of paying again.
    const bool isSecondTry = (_state == TimeOut || _state == PFCommandRequestState::Fail) && call.Body == _call.Body;
    if (!call.Id.empty())
        _callId = call.Id;
    else if (!isSecondTry || !IsPaidOutByTheDevice(call.Name))
        _callId = BackendClient::NewCallId();
    _call = std::move(call);
    Send();
}

void PFCommand::Log(std::string_view text) const {
    ZLog::Log(fmt::format("{}: {}", LogName(), text), _voice.Channel);
}

void PFCommand::Send() {
    if (!AllowSend()) {
        constexpr std::string_view REFUSAL = "Request: Return -> CheckAllowRequest";
        Log(REFUSAL);
        // Without a login, the cause stays that of the login's failure.
        if (!App().Provided<BackendClient>().IsReachable())
            LatestRefusal::Instance().Record(false);
        Fail({BackendErrorCode::ConnectionError, fmt::format("{}: {}", LogName(), REFUSAL)});
        return;
    }
    if (App().Time() < _noRoomUntil) {
        // Refused as the backend would refuse it, unsent: nothing of it reaches the backend, so nothing is charged.
        Log("Request: Return -> the backend had no room a moment ago");
        LatestRefusal::Instance().Record(true);
        Fail({BackendErrorCode::InternalServerError, std::string(NO_ROOM_MESSAGE)});
        return;
    }

    StartTimer();
    // A reply to a resend may be the first send's: the clock is told the time of the first.
    if (_requestCounter == 0)
        _askedAt = App().Clock().UtcNow();
    _state = Waiting;
    Log(fmt::format("Request - (Try: {})", ++_requestCounter));
    App().Provided<BackendClient>().Send({
        .Name = std::string(_call.Name),
        .Body = _call.Body,
        .Id = _callId,
        .OnResult = Callback(this, [this, round = _round](const Json& result) { OnResult(round, result); }),
        .OnError = Callback(this, [this, round = _round](const BackendError& error) { OnError(round, error); }),
    });
}

bool PFCommand::AllowSend() const {
    if (!_call.WithLoggedIn)
        return App().Provided<BackendClient>().IsReachable();
    // During a download the login reaches an account that is not yet this game's: only the direct reads may go there.
    PlayFabService& service = *Services().PlayFab;
    return service.CheckAllowRequest() &&
           (_call.Name.starts_with("Get") || !service.DataTransferModule->IsHoldingWrites());
}

void PFCommand::StartTimer() {
    const Shared<ZTimer> timer = TimerContainer::Instance().CreateServiceTimer(_call.TimerId);
    if (timer != _timer) {
        _timer = timer;
        _timer->OnStop.Add(this, &PFCommand::OnTimerStop);
    }
    _timer->StartTimer(TICK_SECONDS, _call.RequestDuration, false);
}

void PFCommand::OnResult(int round, const Json& result) {
    if (round != _round || _state == Success || _state == TimeOut) {
        Log(fmt::format("{}: Return -> {}", _voice.OnSuccess, _state == TimeOut ? "TimeOut!" : "Already Success!"));
        return;
    }

    Log(_voice.OnSuccess);
    Settle(Success);
    _noRoomPause = 0;
    _noRoomUntil = 0;
    LatestRefusal::Instance().Record(false);
    try {
        const ReplyClock clock(_askedAt);
        Read(result);
    } catch (const std::exception& error) {
        const std::string message = fmt::format("{}: The reply could not be used: {}", LogName(), error.what());
        Console::Error(message);
        ForgetEarlierSends();
        Fail({BackendErrorCode::MalformedReply, message});
        return;
    }
    ReportSuccess();
    // What the reply grants is on the disk before the player sees it granted, since a start without the network would
    // go on from the older documents.
    Guarded(GameExit::SaveAfterReply);
}

void PFCommand::OnError(int round, const BackendError& error) {
    if (round != _round || _state == PFCommandRequestState::Fail || _state == TimeOut) {
        Log(fmt::format("{}: Return -> {}", _voice.OnFail, _state == TimeOut ? "TimeOut!" : "Already Failed!"));
        return;
    }
    const bool isNoRoom = IsForWantOfRoom(error);
    if (isNoRoom) {
        _noRoomPause = std::clamp(_noRoomPause * 2, FIRST_NO_ROOM_PAUSE_SECONDS, LONGEST_NO_ROOM_PAUSE_SECONDS);
        _noRoomUntil = App().Time() + _noRoomPause;
    }
    LatestRefusal::Instance().Record(isNoRoom);
    Fail(error);
}

void PFCommand::OnTimerStop() {
    if (_state != Waiting)
        return;
    if (_requestCounter < PlayFabConfig::RequestTryCountMax) {
        Send();
        return;
    }
    _requestCounter = 0;
    _state = TimeOut;
    LatestRefusal::Instance().Record(false);
    Log(_voice.OnTimerStop);
    ReportTimeOut();
}

void PFCommand::Fail(const BackendError& error) {
    Log(fmt::format("{}\n{}: {}", _voice.OnFail, static_cast<int>(error.Code), error.Message));
    Settle(PFCommandRequestState::Fail);
    ReportFailure(error);
}

void PFCommand::Settle(PFCommandRequestState state) {
    _state = state;
    _requestCounter = 0;
    // With notice, so that another command that waits on a timer of the same name starts it again.
    if (_timer && _timer->IsWorking())
        _timer->StopTimer(true);
}

} // namespace vantrel
