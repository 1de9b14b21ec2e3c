/*
 * Turns typed game events into Adjust records and logs what the tracker reports about sessions,
 * events, deeplinks and attribution. Each SendEvent method builds an Outgoing, directly or through
 * Single, Placement, Impression or Purchase, and hands it to Send, the one place that calls
 * TrackEvent. Send drops a record while the tracker is disabled or when a parameter's value is
 * empty. OnBegin configures and starts the tracker; readiness goes out through Report, first at
 * the start and then with each session response. Tokens are read from the build settings at each
 * call.
 */
#include "services/analytics/AdjustAnalyticModule.h"

#include "backend/ServiceContainer.h"
#include "engine/core/Application.h"
#include "engine/core/Text.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"
#include "platform/analytics/AdjustTracker.h"

#include <algorithm>

namespace vantrel {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// Marks the error for a refused record and, among the ordinary log lines, those of LevelUp.
constexpr std::string_view LONG_PREFIX = "[AdjustAnalyticModule]";

/// A record on its way out.
struct Outgoing {
    // A view, so its text must outlive the record; the callers pass string literals. It names the
    // operation in the log and isn't sent to Adjust.
    std::string_view Role;
    std::string Token;
    std::string RecordText; ///< For the log.
    // One empty value in here makes Send refuse the whole record.
    Texts Parameters;
    // Impression fills it in; it goes out beside the Revenue parameter, not instead of it.
    std::optional<AdjustEvent::Money> Revenue;
    std::string_view LogPrefix = "Adjust";
    // Runs when Send finds an empty value, not when the tracker is disabled. The default does
    // nothing, so Send can call it without a check.
    Action OnInvalid = [] {};
};

AdjustTracker& Sdk() {
    return App().Provided<AdjustTracker>();
}

const AdjustEventTokens& Tokens() {
    return Services().AppBuildConfig.Analytics.AdjustTokens;
}

void Log(std::string_view text) {
    ZLog::Log(text, ZLogName::Analytic);
}

// Skips empty values, so a response without an Adid simply gets no Adid line.
void LogGiven(const Texts& values) {
    for (const auto& [label, value] : values) {
        if (!value.empty())
            Log(fmt::format("{}: {}", label, value));
    }
}

// Serves sessions and events alike: the subject opens the line, as in "Session tracked
// successfully!". WillRetry is logged for failures alone, as a success has nothing to retry.
void LogResponse(const std::string& subject, const AdjustResponse& response) {
    Log(subject + (response.IsSuccess ? " tracked successfully!" : " tracking failed!"));
    LogGiven({{"Message", response.Message},
              {"Timestamp", response.Timestamp},
              {"Adid", response.Adid},
              {"CallbackId", response.CallbackId},
              {"JsonResponse", response.JsonResponse}});
    if (!response.IsSuccess)
        Log("WillRetry: " + ToString(response.WillRetry));
}

// Only logs the link; opening it is left to the tracker through LaunchDeferredDeeplink.
void LogDeeplink(const std::string& url) {
    Log("Deferred deeplink reported!");
    Log(url.empty() ? "Deeplink URL is null!" : "Deeplink URL: " + url);
}

void LogAttribution(const AdjustAttribution& attribution) {
    Log("Attribution changed!");
    LogGiven({{"Tracker name", attribution.TrackerName},
              {"Network", attribution.Network},
              {"Campaign", attribution.Campaign},
              {"Adgroup", attribution.Adgroup},
              {"Creative", attribution.Creative},
              {"Click label", attribution.ClickLabel},
              {"ADID", attribution.Adid}});
}

// Helps to find the text field that kept a full impression from being sent: an empty value is
// written as "null" here, where LogGiven would leave it out.
void AdImpressionFullLog(const AdjustAnalyticEventDataAdImpressionFull& data) {
    const Texts fields{{"Purpose: ", data.Purpose},    {"Placement Name: ", data.PlacementName},
                       {"Precision:", data.Precision}, {"Currency: ", data.Currency},
                       {"Duration: ", data.Duration},  {"Type: ", data.Type},
                       {"Source: ", data.Source},      {"AdNetwork: ", data.AdNetwork},
                       {"Country: ", data.Country},    {"Segment: ", data.Segment}};
    std::string text = "Adjust: AdImpressionFull Log\nAd Impression Full data log";
    for (const auto& [label, value] : fields)
        text += label + (value.empty() ? "null" : value) + '\n';
    ZLog::Error(text, ZLogName::AdManager);
}

// Neither refusal reaches the caller: the record is logged and dropped, with no queue and no
// second try.
void Send(const Outgoing& outgoing) {
    const std::string operation = fmt::format("SendEvent_{}", outgoing.Role);
    if (!Sdk().IsEnabled()) {
        Log(fmt::format("{} {} Return: !IsEnabled", outgoing.LogPrefix, operation));
        return;
    }
    // Written before the values are checked, so a refused record leaves this line too, followed by
    // the error. Only the "Send!." line below tells that the record went to the tracker.
    Log(fmt::format("{} {} Data Parameters : {}", outgoing.LogPrefix, operation, outgoing.RecordText));
    // A number turned into text is never empty: level 0 passes as "0". What stops a record is a
    // missing text, such as a source or a currency.
    if (std::ranges::any_of(outgoing.Parameters, [](const auto& parameter) { return parameter.second.empty(); })) {
        outgoing.OnInvalid();
        ZLog::Error(fmt::format("{} {} Return: !data.IsValidate()", LONG_PREFIX, operation), ZLogName::Analytic);
        return;
    }
    // The same members fill two fields of the event, so one conversion serves both.
    const Json::Members parameters(outgoing.Parameters.begin(), outgoing.Parameters.end());
    Sdk().TrackEvent({outgoing.Token, parameters, parameters, outgoing.Revenue});
    Log(fmt::format("Adjust {} Send!.", operation));
}

/// A record of one field, which its log and its parameter call by the same name.
Outgoing Single(std::string_view role, const std::string& token, const std::string& name, const std::string& value) {
    // The name "Part" with the value "Core" gives the log text "Part : Core" and the parameter
    // Part with the value Core.
    return {role, token, name + " : " + value, {{name, value}}};
}

// The labels differ on purpose of use: the log says PlacementName, the parameter is called
// AdPlacementName.
Outgoing Placement(std::string_view role, const std::string& token, const std::string& placementName) {
    return {role, token, "PlacementName : " + placementName, {{"AdPlacementName", placementName}}};
}

// Accepts data of any type that has these fields, which lets the basic and the full impression
// share it. Placement comes first, so AdPlacementName leads the parameters and the rest is
// appended.
Outgoing Impression(std::string_view role, const std::string& token, const auto& data) {
    Outgoing outgoing = Placement(role, token, data.PlacementName);
    outgoing.RecordText +=
        fmt::format(", Purpose : {},Revenue : {},Precision : {},Currency : {},Duration : {},Type : {},Source : {}",
                    data.Purpose, data.Revenue, data.Precision, data.Currency, data.Duration, data.Type, data.Source);
    // Duration is already text here, unlike in an ad click, so an empty one stops the impression.
    outgoing.Parameters.insert(outgoing.Parameters.end(), {{"Purpose", data.Purpose},
                                                           {"Revenue", fmt::format("{}", data.Revenue)},
                                                           {"Precision", data.Precision},
                                                           {"Currency", data.Currency},
                                                           {"Duration", data.Duration},
                                                           {"Type", data.Type},
                                                           {"Source", data.Source}});
    // The amount travels twice: as the text parameter above and here together with its currency.
    outgoing.Revenue = {data.Revenue, data.Currency};
    return outgoing;
}

// Cancelled and failed purchases are passed as this type too. The price label changes the log text
// alone; the parameter stays Price.
Outgoing Purchase(std::string_view role, const std::string& token,
                  const AdjustAnalyticEventDataStoreInitiatePurchase& data, std::string_view priceLabel = "Price") {
    return {role,
            token,
            fmt::format("ReceiptId : {}, {} : {},Currency : {}", data.ReceiptId, priceLabel, data.Price, data.Currency),
            {{"ReceiptId", data.ReceiptId}, {"Price", data.Price}, {"Currency", data.Currency}}};
}

} // namespace

std::string AdjustAnalyticModule::AdId() const {
    return Sdk().Adid();
}

bool AdjustAnalyticModule::IsEnabled() const {
    return Sdk().IsEnabled();
}

void AdjustAnalyticModule::OnBegin() {
    const AppBuildConfig& build = Services().AppBuildConfig;
    Log(fmt::format("Adjust - OnBegin: (Environment: {})", build.AdjustEnvironment));
    AdjustConfig config{
        .AppToken = build.Analytics.AdjustAppToken,
        .Environment = ToString(build.AdjustEnvironment),
        .LaunchDeferredDeeplink = true,
        .OnSession = Callback(this, &AdjustAnalyticModule::OnSessionTracked),
        .OnEvent = [](const AdjustResponse& response) { LogResponse("Event", response); },
        .OnDeferredDeeplink = LogDeeplink,
        .OnAttributionChanged = LogAttribution,
        .OnLog = Log,
    };
    // Other environments keep the config's default level.
    if (build.AdjustEnvironment == AdjustEnvironment::Sandbox)
        config.LogLevel = AdjustLogLevel::Verbose;
    // The answer is ignored, and nothing here waits for it before the tracker starts.
    Sdk().RequestTrackingAuthorization([](bool /*isAuthorized*/) {});
    Sdk().Start(std::move(config));
    // Ready means here that the tracker was told to start. No session response is awaited, so a
    // slow network doesn't hold up AnalyticService.
    Report(AdjustReadyState::Ready);
}

// A failed session raises Failed even after the Ready of OnBegin, so listeners must cope with a
// state that changes.
void AdjustAnalyticModule::OnSessionTracked(const AdjustResponse& response) {
    LogResponse("Session", response);
    Report(response.IsSuccess ? AdjustReadyState::Ready : AdjustReadyState::Failed);
}

void AdjustAnalyticModule::Report(AdjustReadyState state) {
    ZEventExtension::Raise(OnReadyEvent, this, {.ReadyState = state});
}

// The source is sent under the parameter name Type, while the log text calls it Source.
void AdjustAnalyticModule::SendEvent_LevelUp(const AdjustAnalyticEventDataLevelUp& data) {
    Send({.Role = "LevelUp",
          .Token = Tokens().LevelUp,
          .RecordText = fmt::format("Source : {}, Level : {}", data.Source, data.Level),
          .Parameters = {{"Type", data.Source}, {"Level", std::to_string(data.Level)}},
          .LogPrefix = LONG_PREFIX});
}

void AdjustAnalyticModule::SendEvent_AdClick(const AdjustAnalyticEventDataAdClick& data) {
    Send({.Role = "AdClick",
          .Token = Tokens().AdClick,
          .RecordText = fmt::format("PlacementName : {}, Duration : {},Type : {},Source : {},ECPM : {}",
                                    data.PlacementName, data.Duration, data.Type, data.Source, data.ECPM),
          .Parameters = {{"Duration", std::to_string(data.Duration)},
                         {"Type", data.Type},
                         {"Source", data.Source},
                         {"AdPlacementName", data.PlacementName},
                         {"ECPM", data.ECPM}}});
}

void AdjustAnalyticModule::SendEvent_AdClosed(const AdjustAnalyticEventDataAdClosed& data) {
    Send(Placement("AdClosed", Tokens().AdClosed, data.PlacementName));
}

void AdjustAnalyticModule::SendEvent_AdStarted(const AdjustAnalyticEventDataAdStarted& data) {
    Send(Placement("AdStarted", Tokens().AdStarted, data.PlacementName));
}

void AdjustAnalyticModule::SendEvent_AdImpressionBasic(const AdjustAnalyticEventDataAdImpressionBasic& data) {
    Send(Impression("AdImpressionBasic", Tokens().AdImpressionBasic, data));
}

void AdjustAnalyticModule::SendEvent_AdImpressionFull(const AdjustAnalyticEventDataAdImpressionFull& data) {
    Outgoing outgoing = Impression("AdImpressionFull", Tokens().AdImpressionFull, data);
    const Texts more{{"AdNetwork", data.AdNetwork},
                     {"Country", data.Country},
                     {"LifeTimeRevenue", fmt::format("{}", data.LifeTimeRevenue)},
                     {"Segment", data.Segment}};
    // Extends the log text and the parameters in one step, which keeps them in agreement: Country
    // with "US" adds ",Country : US" to the text.
    for (const auto& [name, value] : more) {
        outgoing.RecordText += fmt::format(",{} : {}", name, value);
        outgoing.Parameters.emplace_back(name, value);
    }
    // Captures data by reference, which holds because Send calls OnInvalid before it returns. A
    // record kept for later would need a copy.
    outgoing.OnInvalid = [&data] { AdImpressionFullLog(data); };
    Send(outgoing);
}

// The number's text is never empty, so only a disabled tracker stops this record.
void AdjustAnalyticModule::SendEvent_EngagementUnlockFactory(
    const AdjustAnalyticEventDataEngagementUnlockFactory& data) {
    Send(Single("EngagementUnlockFactory", Tokens().EngagementUnlockFactory, "FactoryNo",
                std::to_string(data.FactoryNo)));
}

void AdjustAnalyticModule::SendEvent_EngagementUnlockWorker(const AdjustAnalyticEventDataEngagementUnlockWorker& data) {
    Send(Single("EngagementUnlockWorker", Tokens().EngagementUnlockWorker, "WorkerNo", std::to_string(data.WorkerNo)));
}

void AdjustAnalyticModule::SendEvent_StoreInitiatePurchase(const AdjustAnalyticEventDataStoreInitiatePurchase& data) {
    Send(Purchase("StoreInitiatePurchase", Tokens().StoreInitiatePurchase, data));
}

void AdjustAnalyticModule::SendEvent_StorePurchaseCancelled(const AdjustAnalyticEventDataStorePurchaseCancelled& data) {
    Send(Purchase("StorePurchaseCancelled", Tokens().StorePurchaseCancelled, data));
}

void AdjustAnalyticModule::SendEvent_StorePurchaseFailed(const AdjustAnalyticEventDataStorePurchaseFailed& data) {
    Outgoing outgoing = Purchase("StorePurchaseFailed", Tokens().StorePurchaseFailed, data);
    outgoing.RecordText = "AdjustAnalyticEventDataStorePurchaseFailed";
    Send(outgoing);
}

// Fills the purchase type by position, so the order of its fields matters: the revenue takes the
// price's place, is sent as Price and logged as Revenue.
void AdjustAnalyticModule::SendEvent_StorePurchase(const AdjustAnalyticEventDataStorePurchase& data) {
    Send(Purchase("StorePurchase", Tokens().StorePurchase, {data.ReceiptId, data.Revenue, data.Currency}, "Revenue"));
}

// Part is the sole parameter, and an empty one stops the record in Send.
void AdjustAnalyticModule::SendEvent_TutorialBegin(const AdjustAnalyticEventDataTutorial& data) {
    Send(Single("TutorialBegin", Tokens().TutorialBegin, "Part", data.Part));
}

void AdjustAnalyticModule::SendEvent_TutorialEnd(const AdjustAnalyticEventDataTutorial& data) {
    Send(Single("TutorialEnd", Tokens().TutorialEnd, "Part", data.Part));
}

} // namespace vantrel
