/*
 * Sends the game's events to Firebase, each with the player's and the session's id. OnBegin makes
 * the session id and then reaches Ready, at once or after the dependency check; Ready sets up the
 * tracker and sends the start events. The typed methods are generated from the included event list
 * and end in SendEventData.
 */
#include "services/analytics/FirebaseAnalyticModule.h"

#include "backend/PlayFabDataStore.h"
#include "engine/core/Guid.h"
#include "engine/core/Text.h"
#include "framework/log/ZLog.h"
#include "platform/analytics/AnalyticsJournal.h"
#include "platform/analytics/FirebaseAnalytics.h"
#include "platform/backend/BackendClient.h"

namespace vantrel {
namespace {

FirebaseAnalytics& Sdk() {
    return App().Provided<FirebaseAnalytics>();
}

void LogInit(const std::string& step) {
    ZLog::Log("OnInit: FirebaseAnalyticModule: " + step, ZLogName::Analytic);
}

// Named enums and bools are sent as text; other types go to the tracker's parameters as they are.
template <class T>
void Add(FirebaseParameters& parameters, const char* name, const T& value) {
    if constexpr (NamedEnum<T> || std::same_as<T, bool>)
        parameters.Add(name, ToString(value));
    else
        parameters.Add(name, value);
}

// Adds one parameter for each entry under the entry's own name, so the field's name is unused and
// an empty list adds nothing.
void Add(FirebaseParameters& parameters, const char* /*name*/, const NamedDurations& durations) {
    for (const auto& [name, seconds] : durations)
        parameters.Add(name, seconds);
}

} // namespace

// Relies on the locals data and parameters of the method that EVENT generates.
#define PARAM(Type, Field, name) Add(parameters, name, data.Field);
#define EVENT(Operation, Payload, name, ...)                                                                           \
    void FirebaseAnalyticModule::Operation(const Payload& data) {                                                      \
        FirebaseParameters parameters;                                                                                 \
        __VA_ARGS__                                                                                                    \
        SendEventData(data.EventName, std::move(parameters));                                                          \
    }
#include "services/analytics/events/FirebaseEvents.inc"

void FirebaseAnalyticModule::OnBegin() {
    // Must come before Ready, whose first events already carry this id.
    _sessionId = NewGuid();
    LogInit("Started");
    if (Sdk().HasDefaultApp())
        Ready();
    else
        Sdk().CheckDependencies(Callback(this, &FirebaseAnalyticModule::OnDependenciesChecked));
}

void FirebaseAnalyticModule::OnEnd() {
    Sdk().ReleaseDefaultApp();
}

// A failure raises the ready event as well, or AnalyticService would wait forever. The setup and
// the start events in Ready are then skipped.
void FirebaseAnalyticModule::OnDependenciesChecked(FirebaseDependencyStatus status) {
    if (status == FirebaseDependencyStatus::Available) {
        Ready();
        return;
    }
    LogInit(fmt::format("Error: Could not resolve all Firebase dependencies: {}", status));
    OnReadyEvent();
}

// Collection and the user id are set before the first event goes out, and listeners are told last.
void FirebaseAnalyticModule::Ready() {
    Sdk().SetCollectionEnabled(true);
    Sdk().SetSignUpMethod("Google");
    Sdk().SetUserId(DeviceUniqueIdentifier());
    SendEventData("Login", {});
    SendEventData(App().Provided<BackendClient>().IsReachable() ? "OnlineLogin" : "OfflineLogin", {});
    SendEventData("SplashScreenShown", {});
    LogInit("Login");
    OnReadyEvent();
}

// The PlayFab id is read at each send, while the session id stays the same from OnBegin on.
void FirebaseAnalyticModule::SendEventData(const std::string& eventName, FirebaseParameters parameters) {
    parameters.Add("playfab_id", PlayFabDataStore::PlayFabId());
    parameters.Add("session_id", _sessionId);
    Sdk().LogEvent(eventName, parameters);
}

} // namespace vantrel
