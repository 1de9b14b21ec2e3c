#pragma once

#include "engine/core/Event.h"
#include "services/analytics/bus/ZAnalyticModule.h"
#include "services/analytics/events/FirebaseEvents.h"

namespace vantrel {

class FirebaseParameters;
enum class FirebaseDependencyStatus;

/// Sends the events of events/FirebaseEvents.inc, each with the player's backend id and this run's session id.
class FirebaseAnalyticModule final : public ZAnalyticModule {
public:
    /// Raised once the start has ended, whether or not it worked.
    Event<> OnReadyEvent;

#define EVENT(Operation, Payload, ...) void Operation(const Payload& data = {});
#include "services/analytics/events/FirebaseEvents.inc"

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnDependenciesChecked(FirebaseDependencyStatus status);
    void Ready();
    void SendEventData(const std::string& eventName, FirebaseParameters parameters);

    std::string _sessionId;
};

} // namespace vantrel
