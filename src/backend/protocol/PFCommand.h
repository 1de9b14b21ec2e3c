#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "engine/core/Shared.h"
#include "platform/backend/BackendError.h"

namespace vantrel {

class ZTimer;
enum class ZLogName;

enum class PFCommandRequestState { Idle, Waiting, Success, Fail, TimeOut };

/// What cloud commands and direct calls share: a call is sent until it is answered, three times at most, and its first
/// answer counts. Resends carry the call's id, so the backend never runs it twice. An error is not retried. After the
/// backend has found no room to keep it, the call is refused on the device for a few seconds, as the backend would.
class PFCommand : public Object {
public:
    PFCommandRequestState State() const { return _state; }
    /// Gives the call up: it is not sent again, and no event follows.
    void Cancel();

protected:
    /// The words in which the log lines of the two families differ.
    struct Voice {
        ZLogName Channel;
        std::string_view OnSuccess;
        std::string_view OnFail;
        std::string_view OnTimerStop;
    };

    struct Call {
        std::string_view Name;
        Json Body;
        std::string TimerId;
        float RequestDuration = 0; ///< Seconds that one send waits.
        bool WithLoggedIn = true;
        /// An id that the caller keeps, across restarts too, for a call that may have been answered already; empty
        /// for a new call.
        std::string Id{};
    };

    explicit PFCommand(const Voice& voice) : _voice(voice) {}

    /// A refusal is reported before this returns.
    void Start(Call call);
    /// Answers to what has been sent so far will be ignored.
    void ForgetEarlierSends() { ++_round; }
    const Json& Body() const { return _call.Body; }
    void Log(std::string_view text) const;

    virtual std::string LogName() const = 0;
    /// Takes a result in. Throwing turns it into a failure.
    virtual void Read(const Json& result) = 0;
    virtual void ReportSuccess() = 0;
    virtual void ReportFailure(const BackendError& error) = 0;
    virtual void ReportTimeOut() = 0;

private:
    void Send();
    bool AllowSend() const;
    void StartTimer();
    void OnResult(int round, const Json& result);
    void OnError(int round, const BackendError& error);
    void OnTimerStop();
    void Fail(const BackendError& error);
    void Settle(PFCommandRequestState state);

    Voice _voice;
    Call _call;
    std::string _callId;
    PFCommandRequestState _state = PFCommandRequestState::Idle;
    Shared<ZTimer> _timer;
    int _requestCounter = 0;
    DateTime _askedAt;       ///< When the first send of the call went out, by the game's clock.
    int _round = 0;          ///< Tells the answers that are awaited from those to calls that are over.
    double _noRoomPause = 0; ///< Seconds of frames; 0 unless the latest answer was a refusal for want of room.
    double _noRoomUntil = 0; ///< The frame time before which the call is refused unsent.
};

} // namespace vantrel
