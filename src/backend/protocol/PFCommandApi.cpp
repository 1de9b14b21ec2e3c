/*
 * Sends a direct call's JSON body through PFCommand, with the name, wait and login rule of the
 * operation given at construction.
 */
#include "backend/protocol/PFCommandApi.h"

#include "framework/log/ZLog.h"

namespace vantrel {

PFCommandApiBase::PFCommandApiBase(const Operation& operation)
    : PFCommand({ZLogName::PFCommandApi, "OnRequestSuccess", "OnRequestFail", "OnTimerStop"}), _operation(operation) {}

void PFCommandApiBase::RequestJson(Json body) {
    ForgetEarlierSends();
    // Without an Id the timer is named after the object's most derived class, so two instances of
    // that class share the name.
    Start({.Name = _operation.Name,
           .Body = std::move(body),
           .TimerId = Id.empty() ? LogName() : Id,
           .RequestDuration = _operation.RequestDuration,
           .WithLoggedIn = _operation.WithLoggedIn});
}

std::string PFCommandApiBase::LogName() const {
    return TypeName(typeid(*this));
}

} // namespace vantrel
