/*
 * Carries a cloud command from its JSON payload to its reply. RequestJson notes whether the reply
 * is to update the stored data and starts the call. Read later takes the envelope out of the
 * result and passes it on with that note, while errors and timeouts both end in the one failure
 * event.
 */
#include "backend/protocol/PFCommandRequest.h"

#include "data/Config.h"
#include "framework/log/ZLog.h"

namespace vantrel {

PFCommandRequestBase::PFCommandRequestBase(std::string_view functionName)
    : PFCommand({ZLogName::PFCommandRequest, "OnRequest_Success", "OnRequest_Fail", "OnRequestTimer_Stop"}),
      _functionName(functionName) {}

void PFCommandRequestBase::RequestJson(Json functionParams, bool forceUpdateData, std::string callId) {
    // One flag serves overlapping requests, so the latest of them decides whether the reply that
    // arrives is applied.
    _forceUpdateData = forceUpdateData;
    Start({.Name = _functionName,
           .Body = std::move(functionParams),
           .TimerId = std::string(_functionName),
           .RequestDuration = Config::PLAYFAB_REQUEST_TIMEOUT,
           .Id = std::move(callId)});
}

void PFCommandRequestBase::Read(const Json& result) {
    Log("OnRequest_Success: jsonResult: " + result.Dump());
    const Json& envelope = result["responseResult"];
    if (!envelope.IsObject())
        throw Error(fmt::format("jsonResult is NULL! (FunctionName:{})", _functionName));
    ReadResponse(envelope, _forceUpdateData);
}

void PFCommandRequestBase::ReportFailure(const BackendError& error) {
    OnRequestFailEvent({error, Body()});
}

void PFCommandRequestBase::ReportTimeOut() {
    ReportFailure({BackendErrorCode::ConnectionError, LogName() + ": OnRequestTimer_Stop"});
}

} // namespace vantrel
