/*
 * Holds the reading helpers that the command families share: times, the backend's clock and
 * checked balances. The balance readers throw a JsonError on a negative amount, so a reply with
 * one fails before it can be applied.
 */
#include "backend/commands/CommandData.h"

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "framework/util/ZTimeUtil.h"

namespace vantrel {

void ReadUnixTime(JsonFields& json, std::string_view key, DateTime& time) {
    std::optional<std::int64_t> milliseconds;
    json(key, milliseconds);
    time = ZTimeUtil::FromUnixTime(milliseconds.value_or(0));
}

void LearnBackendClock(DateTime end, double secondsLeft) {
    // With an end at 12:00:00 and 90 seconds left, the backend's clock reads 11:58:30. An end with
    // zero ticks is no real date and is ignored.
    if (secondsLeft > 0 && end.Ticks != 0)
        App().Clock().Learn(end.AddSeconds(-secondsLeft));
}

void ReadBalance(JsonFields& json, std::string_view key, int& balance) {
    json(key, balance);
    if (json.IsReading() && balance < 0)
        throw JsonError(fmt::format("{}: a balance of {} is below 0", key, balance));
}

void ReadBalance(JsonFields& json, std::string_view key, std::optional<int>& balance) {
    json(key, balance);
    if (json.IsReading() && balance && *balance < 0)
        throw JsonError(fmt::format("{}: a balance of {} is below 0", key, *balance));
}

void ReadBalance(JsonFields& json, std::string_view key, std::map<std::string, int>& balances) {
    json(key, balances);
    // The map is walked in key order, so the first negative currency by name is the one reported.
    for (const auto& [currency, balance] : balances)
        if (json.IsReading() && balance < 0)
            throw JsonError(fmt::format("{}: a balance of {} {} is below 0", key, balance, currency));
}

void LogDataIsNull(std::string_view commandName) {
    Console::Log(fmt::format("GameDataLoading Process: OnRequestSuccess_{}: DATA IS NULL", commandName));
}

} // namespace vantrel
