#pragma once

#include "shell/startup/BackendSteps.h"

namespace vantrel {

struct BoosterGroupDbo;
struct PFCommand_GetBoostersConfigResponseData;
struct PFCommand_GetBoostersResponseData;
struct PFCommand_UseAdCampaignBoosterWithDurationResponseData;

/// Fetches the boosters' definitions and the player's boosters. Once per device it also hands the backend what is left
/// of an ad campaign that ran only here.
class BoosterInitializer final : public BatchInitializer {
public:
    BoosterInitializer() : BatchInitializer("BoosterInitializer") {}

private:
    void OnInit() override;
    void Ready() override;
    /// Starts the next step, once a run.
    void GoOn();

    void OnRequestSuccess_GetBoostersConfig(const Shared<PFCommand_GetBoostersConfigResponseData>& data);
    void OnRequestFail_GetBoostersConfig();
    void OnRequestSuccess_GetBoosters(const Shared<PFCommand_GetBoostersResponseData>& data);
    void OnRequestFail_GetBoosters();
    /// True when it has sent a request, whose answer then stands for that of the boosters.
    bool HandOverAdCampaign();
    void OnRequestSuccess_UseAdCampaign(const Shared<PFCommand_UseAdCampaignBoosterWithDurationResponseData>& data);
    void OnRequestFail_UseAdCampaign();
    /// After a failed hand-over the campaign runs on here, beside what the backend runs, and the next start tries
    /// again.
    void KeepAdCampaign();
    void LogSuccess(std::string_view command, bool hasData) const;

    Shared<BoosterGroupDbo> _deviceAdCampaignGroup; ///< As the device held it when the run began.
    double _adCampaignTimeLeft = 0;                 ///< Milliseconds, at the last exit.
    bool _hasGoneOn = false;
};

} // namespace vantrel
