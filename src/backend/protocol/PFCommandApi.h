#pragma once

#include "backend/protocol/PFCommand.h"
#include "data/Config.h"
#include "engine/core/Event.h"
#include "engine/core/JsonFields.h"

namespace vantrel {

/// The request or the result of a direct call that has none.
struct PFCommandApiNoData {
    void Fields(auto& /*json*/) {}
};

/// A direct call, whatever its request and result.
class PFCommandApiBase : public PFCommand {
public:
    /// Names the timer. Commands of one class that wait at the same time should each have their own.
    std::string Id;

protected:
    struct Operation {
        std::string_view Name;
        float RequestDuration = Config::PLAYFAB_COMMAND_API_TIMEOUT; ///< Seconds that one send waits.
        bool WithLoggedIn = true;
    };

    explicit PFCommandApiBase(const Operation& operation);

    void RequestJson(Json body);

private:
    std::string LogName() const final;

    Operation _operation;
};

/// One of the backend's direct calls. Unlike a cloud command it belongs to whoever uses it, as a member.
/// Its events echo the request. A new request replaces one that still waits.
template <class TRequestData, class TResult>
class PFCommandApi : public PFCommandApiBase {
public:
    struct SuccessEventArgs {
        TResult Result;
        TRequestData Request;
    };

    struct FailEventArgs {
        BackendError Error;
        TRequestData Request;
    };

    struct TimeOutEventArgs {
        TRequestData Request;
    };

    Event<SuccessEventArgs> OnRequestSuccessEvent;
    /// Refused (inside Request), or answered with an error or with something unreadable.
    Event<FailEventArgs> OnRequestFailEvent;
    Event<TimeOutEventArgs> OnRequestTimeOutEvent;

    void Request(TRequestData request = {}) {
        _request = std::move(request);
        RequestJson(OnRequest(_request));
    }

    /// Makes these the owner's only handlers of this command.
    template <class Owner, class OnSuccess, class OnFail, class OnTimeOut>
    PFCommandApi& Subscribe(Owner* owner, OnSuccess onSuccess, OnFail onFail, OnTimeOut onTimeOut) {
        Unsubscribe(owner);
        OnRequestSuccessEvent.Add(owner, std::move(onSuccess));
        OnRequestFailEvent.Add(owner, std::move(onFail));
        OnRequestTimeOutEvent.Add(owner, std::move(onTimeOut));
        return *this;
    }

    void Unsubscribe(const Object* owner) {
        OnRequestSuccessEvent.RemoveAll(owner);
        OnRequestFailEvent.RemoveAll(owner);
        OnRequestTimeOutEvent.RemoveAll(owner);
    }

protected:
    explicit PFCommandApi(const Operation& operation) : PFCommandApiBase(operation) {}

    /// The body of the call. A request without a field list needs its own.
    virtual Json OnRequest(const TRequestData& request) const {
        if constexpr (requires(TRequestData record, JsonFields json) { record.Fields(json); })
            return ToJson(request);
        else
            return Json::Object();
    }

private:
    void Read(const Json& result) final { _result = FromJson<TResult>(result); }
    void ReportSuccess() final { OnRequestSuccessEvent({std::move(_result), _request}); }
    void ReportFailure(const BackendError& error) final { OnRequestFailEvent({error, _request}); }
    void ReportTimeOut() final { OnRequestTimeOutEvent({_request}); }

    TRequestData _request;
    TResult _result;
};

} // namespace vantrel
