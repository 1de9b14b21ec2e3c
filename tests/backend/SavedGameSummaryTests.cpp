#include "backend/cloudsave/SavedGameSummary.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "support/engine/EngineTest.h"

namespace vantrel {
namespace {

using SavedGameSummaryTest = EngineTest;

TEST_F(SavedGameSummaryTest, SaysWhenTheGameWasLastPlayedByTheGamesClock) {
    const DateTime now = DateTime::UtcNow();
    const auto ago = [now](double seconds) { return Json(now.AddSeconds(-seconds).ToString()); };
    // What the player document holds, and the first line said of it.
    const std::pair<Json, std::string> cases[] = {
        {ago(30), "Last played just now"},
        {ago(5.5 * 60), "Last played 5 min ago"},
        {ago(3 * 3600 + 600), "Last played 3 h ago"},
        {ago(26 * 3600), "Last played 1 day ago"},
        {ago(40 * 86'400), "Last played 40 days ago"},
        // Another device's clock may be ahead.
        {ago(-2 * 3600), "Last played just now"},
        // Never stamped, or not a time: unknown.
        {Json(DateTime().ToString()), "Played for 2m"},
        {Json(12), "Played for 2m"},
        {Json("soon"), "Played for 2m"},
    };
    for (const auto& [last, said] : cases) {
        const std::string player =
            Json::Object({{"Player", Json::Object({{"LastOnlineTimeUTC", last}, {"OnlineTimeCounter", 150}})}}).Dump();
        const std::string summary = SavedGameSummary::Describe("", player);
        EXPECT_EQ(summary.substr(0, summary.find('\n')), said) << last.Dump();
    }
}

} // namespace
} // namespace vantrel
