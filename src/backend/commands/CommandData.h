#pragma once

#include "backend/PlayFabConfig.h"
#include "engine/core/JsonFields.h"

// What several families of commands have in common.
namespace vantrel {

/// Reads Unix milliseconds, which come as a number or as decimal text. An absent time is 0.
void ReadUnixTime(JsonFields& json, std::string_view key, DateTime& time);

/// Sets the game's clock to the backend's from the reply being read, which tells when a timer ends and how much of it
/// is left by the backend's clock. A timer that has ended tells nothing.
void LearnBackendClock(DateTime end, double secondsLeft);

/// Reads a list whose absence must not pass for emptiness, which would clear what is stored.
template <class T>
void ReadRequiredList(JsonFields& json, std::string_view key, std::vector<T>& list) {
    std::optional<std::vector<T>> read;
    json(key, read);
    if (!read)
        throw JsonError(fmt::format("{} is missing", key));
    list = std::move(*read);
}

/// Reads a balance of gems. One below 0 is unreadable, as is one past what the backend can hold, which is what an
/// `int` holds.
void ReadBalance(JsonFields& json, std::string_view key, int& balance);
/// The same where a reply may leave the balance out.
void ReadBalance(JsonFields& json, std::string_view key, std::optional<int>& balance);
/// The same for balances by currency.
void ReadBalance(JsonFields& json, std::string_view key, std::map<std::string, int>& balances);

/// Says on the console that a command was given nothing to apply.
void LogDataIsNull(std::string_view commandName);

struct SectorRequestData {
    std::string SectorId;

    void Fields(auto& json) { json(FIELDS(SectorId)); }
};

struct CatalogVersionRequestData {
    std::string CatalogVersion = PlayFabConfig::CatalogVersion;

    void Fields(auto& json) { json(FIELDS(CatalogVersion)); }
};

/// A wait that the backend measures: an unlock or a research.
struct TimedProcessData {
    DateTime StartTimeUTC;
    DateTime EndTimeUTC;
    double TimeLeft = 0; ///< Seconds.

    void Fields(auto& json) {
        ReadUnixTime(json, "StartTime", StartTimeUTC);
        ReadUnixTime(json, "EndTime", EndTimeUTC);
        json(FIELDS(TimeLeft));
        if (json.IsReading())
            LearnBackendClock(EndTimeUTC, TimeLeft);
    }
};

/// The answer to an offer of gems for the rest of a wait.
struct SkipWithHCResultData {
    bool IsCompleted = false;
    std::optional<int> HardCurrency; ///< The balance afterwards.
    int ReqHardCurrency = 0;         ///< The price.
    bool HasEnoughHC = false;

    void Fields(auto& json) {
        json(FIELDS(IsCompleted, ReqHardCurrency, HasEnoughHC));
        ReadBalance(json, "HardCurrency", HardCurrency);
    }
};

} // namespace vantrel
