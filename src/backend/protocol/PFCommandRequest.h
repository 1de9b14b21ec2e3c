#pragma once

#include "backend/protocol/PFCommand.h"
#include "backend/protocol/PFCommandFunctionNames.h"
#include "backend/protocol/PlayFabCommandManager.h"
#include "engine/core/Event.h"
#include "engine/core/JsonFields.h"

namespace vantrel {

NAMED_ENUM(PFCommandResponseState, Success = 1, Fail);

/// A cloud function's reply. One whose State is Fail is still a reply: it raises the success event.
template <class TData>
struct PFCommandResponse {
    PFCommandResponseState State = PFCommandResponseState::Fail;
    std::string Message;
    Shared<TData> Data; ///< May be empty.

    void Fields(auto& json) { json(FIELDS(State, Message, Data)); }
};

struct EmptyRequestData {
    void Fields(auto& /*json*/) {}
};

struct OnCommandRequestFailEventArgs {
    BackendError Error;
    Json CustomData; ///< The payload of the call.
};

/// A cloud command, whatever its payload and reply.
class PFCommandRequestBase : public PFCommand {
public:
    /// Refused (inside Request), answered with an error or with something unusable, or timed out.
    Event<OnCommandRequestFailEventArgs> OnRequestFailEvent;

    std::string_view FunctionName() const { return _functionName; }
    /// Sends a payload that nothing has checked. The game uses the typed Request.
    void RequestJson(Json functionParams, bool forceUpdateData, std::string callId = {});

protected:
    explicit PFCommandRequestBase(std::string_view functionName);

    virtual void ReadResponse(const Json& envelope, bool forceUpdateData) = 0;

private:
    std::string LogName() const final { return std::string(_functionName); }
    void Read(const Json& result) final;
    void ReportFailure(const BackendError& error) final;
    void ReportTimeOut() final;

    std::string_view _functionName;
    bool _forceUpdateData = false;
};

/// One cloud function: its reply, its payload (a `std::variant` where it takes several) and at most two hooks.
/// Define a command's constructor in its source file, so that its reply's JSON code is compiled once.
///
///     Command<PFCommand_PlayerTagAdd>()
///         .Subscribe(this, &Module::OnRequestSuccess_PlayerTagAdd, &Module::OnRequestFail_PlayerTagAdd)
///         .Request({.Tag = tag});
///
/// Requests that overlap share one outcome, that of the first answer.
template <class TResponseData, class TRequestData = EmptyRequestData>
class PFCommandRequest : public PFCommandRequestBase {
public:
    using Reply = Shared<TResponseData>;

    /// Carries the reply's data, which may be empty, after the hooks have run.
    Event<Reply> OnRequestSuccessEvent;

    /// With `forceUpdateData` the reply is applied to the stored data before the success event.
    void Request(bool forceUpdateData = false) requires std::same_as<TRequestData, EmptyRequestData> {
        RequestJson(Json::Object(), forceUpdateData);
    }

    /// A `callId` that the caller keeps (from `BackendClient::NewCallId`) makes a call that is sent again, after a
    /// restart too, get its first answer instead of running twice.
    void Request(const TRequestData& functionParams, bool forceUpdateData = false, std::string callId = {}) {
        const auto toJson = [](const auto& record) { return ToJson(record, EnumStyle::Name); };
        if constexpr (detail::IS_A<TRequestData, std::variant>)
            RequestJson(std::visit(toJson, functionParams), forceUpdateData, std::move(callId));
        else
            RequestJson(toJson(functionParams), forceUpdateData, std::move(callId));
    }

    /// Makes these the owner's only handlers of this command, so it may be repeated before every request.
    template <class Owner, class OnSuccess, class OnFail>
    PFCommandRequest& Subscribe(Owner* owner, OnSuccess onSuccess, OnFail onFail) {
        Unsubscribe(owner);
        OnRequestSuccessEvent.Add(owner, std::move(onSuccess));
        OnRequestFailEvent.Add(owner, std::move(onFail));
        return *this;
    }

    void Unsubscribe(const Object* owner) {
        OnRequestSuccessEvent.RemoveAll(owner);
        OnRequestFailEvent.RemoveAll(owner);
    }

    /// The last reply that could be read.
    const PFCommandResponse<TResponseData>& Response() const { return _response; }
    const Reply& ResponseData() const { return _response.Data; }
    /// Applies a reply that was requested without `forceUpdateData`.
    void UpdateData(const Reply& data) { OnUpdateData(data); }

protected:
    using PFCommandRequestBase::PFCommandRequestBase;

    /// After every reply. What a hook throws becomes the failure event, and so does following empty data.
    virtual void OnDeSerializeResponse() {}
    virtual void OnUpdateData(const Reply& /*data*/) {}

private:
    void ReadResponse(const Json& envelope, bool forceUpdateData) final {
        _response = FromJson<PFCommandResponse<TResponseData>>(envelope);
        OnDeSerializeResponse();
        if (forceUpdateData)
            UpdateData(ResponseData());
    }

    void ReportSuccess() final { OnRequestSuccessEvent(Reply(ResponseData())); }

    PFCommandResponse<TResponseData> _response;
};

} // namespace vantrel
