#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Json.h"

#include <optional>

namespace vantrel {

enum class AdjustLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };

/// What became of a session or an event. A text that the service does not give is empty.
struct AdjustResponse {
    bool IsSuccess = false;
    bool WillRetry = false;
    std::string Message;
    std::string Timestamp;
    std::string Adid;
    std::string CallbackId;
    std::string JsonResponse;
};

/// Which advertising brought the player.
struct AdjustAttribution {
    std::string TrackerName;
    std::string Network;
    std::string Campaign;
    std::string Adgroup;
    std::string Creative;
    std::string ClickLabel;
    std::string Adid;
};

struct AdjustConfig {
    std::string AppToken;
    std::string Environment;
    AdjustLogLevel LogLevel = AdjustLogLevel::Info;
    bool LaunchDeferredDeeplink = false;

    std::function<void(const AdjustResponse&)> OnSession = [](auto&) {};
    std::function<void(const AdjustResponse&)> OnEvent = [](auto&) {};
    std::function<void(const std::string& url)> OnDeferredDeeplink = [](auto&) {};
    std::function<void(const AdjustAttribution&)> OnAttributionChanged = [](auto&) {};
    std::function<void(const std::string& message)> OnLog = [](auto&) {};
};

struct AdjustEvent {
    struct Money {
        double Amount = 0;
        std::string Currency;
    };

    std::string Token;
    Json::Members CallbackParameters;
    Json::Members PartnerParameters;
    std::optional<Money> Revenue;
};

/// The attribution service. This stand-in writes events to the journal and answers on the next frame, with a failure
/// while there is no network. To it every player came unprompted, so it has no deep link to give.
class AdjustTracker final : public Object {
public:
    /// A desktop asks the player nothing.
    void RequestTrackingAuthorization(std::function<void(bool isAuthorized)> onAnswer) const;
    void Start(AdjustConfig config);
    bool IsEnabled() const { return _config.has_value(); }
    /// Empty before the start.
    const std::string& Adid() const { return _adid; }
    /// Does nothing before the start.
    void TrackEvent(const AdjustEvent& event);

private:
    AdjustResponse Respond(const std::string& subject) const;

    std::optional<AdjustConfig> _config;
    std::string _adid;
};

} // namespace vantrel
