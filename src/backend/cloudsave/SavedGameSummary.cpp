/*
 * Turns the stored texts of two documents into a few lines of plain text that a player can
 * compare. Describe parses each text once, then joins what the helpers below make of it: time
 * since last played, then cash and furthest sector, then time played. A text that can't be parsed
 * drops its own lines and leaves the other's standing. Within a parsed document, a field of the
 * wrong type falls back to a default, so one bad value doesn't cost the rest.
 */
#include "backend/cloudsave/SavedGameSummary.h"

#include "backend/cloudsave/PlayFabDataTransferProvider.h"
#include "data/Config.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "framework/util/ZDoubleExtension.h"
#include "framework/util/ZTimeUtil.h"

#include <fmt/core.h>

#include <cmath>
#include <optional>

namespace vantrel::SavedGameSummary {
namespace {

/// A stored document is at most this long, on the device and on the backend.
constexpr std::size_t MAX_DOCUMENT_LENGTH = 512 << 10;

std::optional<Json> Read(const std::string& text) {
    // The length is checked first, so an oversized text is never scanned or parsed.
    if (text.empty() || text.size() > MAX_DOCUMENT_LENGTH || Json::FindMistake(text))
        return std::nullopt;
    Json document = Json::Parse(text);
    // Valid JSON may still be a bare number or an array, which has no named fields to look up.
    return document.IsObject() ? std::optional(std::move(document)) : std::nullopt;
}

/// Says nothing of a value of the wrong type.
template <class Reading>
auto Or(Reading reading, decltype(reading()) fallback) {
    // The lookup must run inside the callable: evaluated by the caller, its exception would escape
    // this try.
    try {
        return reading();
    } catch (const std::exception&) {
        return fallback;
    }
}

std::string DescribeSectors(const Json& sectors) {
    const std::string current = Or([&] { return sectors["CurrentSectorId"].AsString(); }, std::string());
    double cash = 0;
    std::string furthest;
    int furthestNumber = 0;
    const Json& list = sectors["SectorDboList"];
    for (const Json& sector : list.IsArray() ? list.AsArray() : Json::Items{}) {
        const std::string id = Or([&] { return sector["Id"].AsString(); }, std::string());
        if (id == current)
            cash = Or([&] { return sector["SoftCurrency"].AsDouble(); }, 0.0);
        // Ids are compared as numbers, since as text "9" would come after "10". One that doesn't
        // start with a number, or overflows, becomes 0 and can't pass the test below.
        const int number = Or([&] { return std::stoi(id); }, 0);
        // List order doesn't matter: unlocked sectors 3, 10 and 7 give 10.
        if (Or([&] { return sector["State"].AsString(); }, std::string()) == "UnLocked" && number > furthestNumber) {
            furthestNumber = number;
            furthest = Or([&] { return sector["Name"].AsString(); }, std::string());
        }
    }
    std::string text = fmt::format("Cash {}", ZDoubleExtension::FormatDouble(std::isfinite(cash) ? cash : 0));
    if (furthestNumber > 0)
        text += fmt::format("\nSector {} {}", furthestNumber, furthest);
    return text;
}

/// "Last played 5 min ago", by the game's clock, from the last time online that the document was stamped with. A time
/// ahead of the clock, as another device's clock may be, is now; one before the game was, never stamped, is unknown.
std::string DescribeLastPlayed(const Json& record) {
    const std::optional<DateTime> last =
        Or([&] { return DateTime::Parse(record["LastOnlineTimeUTC"].AsString()); }, std::optional<DateTime>());
    if (!last || last->ToUtc() < DateTime::FromCalendar(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc))
        return {};
    const double seconds = (DateTime::UtcNow() - last->ToUtc()).TotalSeconds();
    constexpr double HOUR = 3600;
    constexpr double DAY = 24 * HOUR;
    // Units round down: 5400 seconds is "1 h", and 90000 is "1 day".
    if (seconds < 60)
        return "Last played just now";
    if (seconds < HOUR)
        return fmt::format("Last played {} min ago", static_cast<int>(seconds / 60));
    if (seconds < DAY)
        return fmt::format("Last played {} h ago", static_cast<int>(seconds / HOUR));
    // Capped before the cast, because converting a double too large for an int is undefined.
    const int days = static_cast<int>(std::min(seconds / DAY, 9999.0));
    return fmt::format("Last played {} day{} ago", days, days == 1 ? "" : "s");
}

std::string DescribePlayer(const Json& player) {
    const Json& record = player["Player"];
    const double seconds =
        Or([&] { return record["OnlineTimeCounterStep"].AsDouble(); }, 0.0) * Config::ANALYTIC_TIMER_INTERVAL +
        Or([&] { return record["OnlineTimeCounter"].AsDouble(); }, 0.0);
    // NaN compares false with 60, so it needs the separate finite check.
    if (!std::isfinite(seconds) || seconds < 60)
        return "Played for under a minute";
    return fmt::format("Played for {}", Trim(ZTimeUtil::Format(seconds, ZTimeFormatStyle::HH_MM)));
}

} // namespace

std::string Describe(const std::string& sectors, const std::string& player) {
    std::string text;
    const auto add = [&text](const std::string& lines) {
        if (!lines.empty())
            text += (text.empty() ? "" : "\n") + lines;
    };
    // Kept for both uses, as the sector lines go between the two player lines.
    const std::optional<Json> playerDocument = Read(player);
    if (playerDocument)
        add(DescribeLastPlayed((*playerDocument)["Player"]));
    if (const std::optional<Json> document = Read(sectors))
        add(DescribeSectors(*document));
    if (playerDocument)
        add(DescribePlayer(*playerDocument));
    return text;
}

std::string DescribeThisDevice() {
    using PlayFabDataTransferProvider::GetJsonValue;
    return Describe(GetJsonValue(std::string(SECTORS_KEY)), GetJsonValue(std::string(PLAYER_KEY)));
}

} // namespace vantrel::SavedGameSummary
