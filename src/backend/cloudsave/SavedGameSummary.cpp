#include "backend/cloudsave/SavedGameSummary.h"

#include "data/Config.h"
#include "engine/core/Json.h"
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
    if (text.empty() || text.size() > MAX_DOCUMENT_LENGTH || Json::FindMistake(text))
        return std::nullopt;
    Json document = Json::Parse(text);
    return document.IsObject() ? std::optional(std::move(document)) : std::nullopt;
}

/// Says nothing of a value of the wrong type.
template <class Reading>
auto Or(Reading reading, decltype(reading()) fallback) {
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
        const int number = Or([&] { return std::stoi(id); }, 0);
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

std::string DescribePlayer(const Json& player) {
    const Json& record = player["Player"];
    const double seconds =
        Or([&] { return record["OnlineTimeCounterStep"].AsDouble(); }, 0.0) * Config::ANALYTIC_TIMER_INTERVAL +
        Or([&] { return record["OnlineTimeCounter"].AsDouble(); }, 0.0);
    if (!std::isfinite(seconds) || seconds < 60)
        return "Played under a minute";
    return fmt::format("Played {}", ZTimeUtil::Format(seconds, ZTimeFormatStyle::HH_MM));
}

} // namespace

std::string Describe(const std::string& sectors, const std::string& player) {
    std::string text;
    if (const std::optional<Json> document = Read(sectors))
        text = DescribeSectors(*document);
    if (const std::optional<Json> document = Read(player))
        text += (text.empty() ? "" : "\n") + DescribePlayer(*document);
    return text;
}

} // namespace vantrel::SavedGameSummary
