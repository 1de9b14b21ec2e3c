/*
 * Supplies values for analytics events: the last screen, kept in the application's store, and the
 * number of whole ad campaigns left.
 */
#include "economy/player/AnalyticHelper.h"

#include "data/RepositoryManager.h"
#include "data/booster/BoosterConfigRepository.h"
#include "economy/boosters/BoosterHelper.h"
#include "engine/core/Application.h"

namespace vantrel::AnalyticHelper {
namespace {

struct LastScreen {
    // Starts at 0, which is no named screen, since the enum begins at 1.
    AnalyticScreenType Type{};
};

} // namespace

float ScreenType() {
    return static_cast<float>(App().Store<LastScreen>().Type);
}

void SetScreenType(AnalyticScreenType screen) {
    App().Store<LastScreen>().Type = screen;
}

int GetActiveAdCampaignAmount() {
    const auto definition = Repositories().BoosterConfig->GetBoosterConfigDbo(ToString(BoosterId::Ad_Campaign_600));
    if (!definition)
        return 0;
    // The cast drops the fraction: with 1000 s left and 400 s a campaign, 2.5 becomes 2.
    const double timeLeft = BoosterHelper::GetTotal_TimeLeft(BoosterCategory::AdCampaign, BoosterType::Cash_Multiplier);
    return static_cast<int>(timeLeft / definition->DurationSeconds());
}

} // namespace vantrel::AnalyticHelper
