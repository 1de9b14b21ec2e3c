#include "FigureTable.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <ostream>
#include <span>

namespace vantrel {
namespace {

enum class Bound { None, AtMost, AtLeast };

/// Reads what the benchmarks measured. What was not measured reads as NaN.
class Measured {
public:
    explicit Measured(const std::map<std::string, FigureTable::Measures>& measures) : _measures(measures) {}

    double operator()(const std::string& benchmark, const std::string& measure) const {
        const auto found = _measures.find(benchmark);
        if (found == _measures.end())
            return NAN;
        _hasFailed = _hasFailed || found->second.contains("failed");
        const auto value = found->second.find(measure);
        return value == found->second.end() ? NAN : value->second;
    }

    /// Whether one of the benchmarks read so far failed.
    bool HasFailed() const { return _hasFailed; }

private:
    const std::map<std::string, FigureTable::Measures>& _measures;
    mutable bool _hasFailed = false;
};

struct Figure {
    std::string_view Name;
    std::string_view Unit;
    vantrel::Bound Bound = Bound::None;
    double Limit = 0;
    /// One value, or several that share the unit and the budget.
    std::function<std::vector<double>(const Measured&)> Values;
};

/// The crowds beside which the server's figures are measured: bodies, compressed bodies and unread replies.
constexpr std::array CROWDS = {"ServerBesideBodyCrowd", "ServerBesideCompressedCrowd", "ServerBesideUnreadReplies"};

/// One measure of each of the first `count` crowds, in their order.
std::function<std::vector<double>(const Measured&)> OfEachCrowd(std::string measure, size_t count = CROWDS.size()) {
    return [measure = std::move(measure), count](const Measured& at) {
        std::vector<double> values;
        for (size_t crowd = 0; crowd < count; ++crowd)
            values.push_back(at(CROWDS[crowd], measure));
        return values;
    };
}

/// The crowds that never let up: sign-ins of new names from 100 and 500 connections, and 1000 senders who connect again
/// as soon as they are refused, of bodies past the bound and of gzip that inflates past it.
constexpr std::array SIGN_IN_CROWDS = {"ServerBesideSignInCrowd/100", "ServerBesideSignInCrowd/500"};
constexpr std::array RECONNECTING_CROWDS = {"ServerBesideReconnectingCrowd/0", "ServerBesideReconnectingCrowd/1"};
/// Crowds of 16, 50 and 500 connections that sign up new names, beside which an owner and a new player sign in.
constexpr std::array SIGN_UP_CROWDS = {"ServerSignInBesideSignUps/16", "ServerSignInBesideSignUps/50",
                                       "ServerSignInBesideSignUps/500"};

/// One measure of each of `benchmarks`, in their order.
std::function<std::vector<double>(const Measured&)> OfEach(std::span<const char* const> benchmarks,
                                                           std::string measure) {
    return [benchmarks, measure = std::move(measure)](const Measured& at) {
        std::vector<double> values;
        for (const char* benchmark : benchmarks)
            values.push_back(at(benchmark, measure));
        return values;
    };
}

double Growth(double from, double to) {
    return 100 * (to - from) / from;
}

/// What the game is held to, in the order in which the table shows it.
const std::vector<Figure>& Figures() {
    static const std::vector<Figure> figures = {
        {"1,500 nodes: a step", "µs", Bound::AtMost, 30,
         [](const Measured& at) { return std::vector{1e6 * at("StepScene", "seconds")}; }},
        {"1,500 nodes: drawn in software at 540x960", "ms", Bound::AtMost, 4,
         [](const Measured& at) { return std::vector{1e3 * at("DrawSceneInSoftware", "seconds")}; }},
        {"Turning rays laid in software, a pixel of their box", "ns", Bound::None, 0,
         [](const Measured& at) { return std::vector{1e9 * at("LayTurningRays", "pixel_seconds")}; }},
        {"A later start, to the main screen", "s", Bound::AtMost, 1.8,
         [](const Measured& at) { return std::vector{at("LaterStart", "seconds")}; }},
        {"Full sector: steps without drawing", "× real time", Bound::AtLeast, 200,
         [](const Measured& at) { return std::vector{at("FullSectorStep", "times_real_time")}; }},
        {"Full sector: a frame drawn in software", "ms", Bound::AtMost, 5,
         [](const Measured& at) { return std::vector{1e3 * at("FullSectorFrame", "seconds")}; }},
        {"Full sector: 99 frames of 100", "ms", Bound::AtMost, 10,
         [](const Measured& at) { return std::vector{at("FullSectorFrame", "p99_ms")}; }},
        {"Full sector: a reply's save, median", "ms", Bound::AtMost, 5,
         [](const Measured& at) { return std::vector{at("FullSectorReplySave", "median_ms")}; }},
        {"Full sector: a reply's save, slowest of 300", "ms", Bound::AtMost, 16.7,
         [](const Measured& at) { return std::vector{at("FullSectorReplySave", "slowest_ms")}; }},
        {"Full sector: resident memory", "MB", Bound::AtMost, 100,
         [](const Measured& at) { return std::vector{at("FullSectorFrame", "resident_MB")}; }},
        {"Full sector: heap after 1, 4 and 8 hours", "MB", Bound::None, 0,
         [](const Measured& at) {
             return std::vector{at("FullSectorEightHours", "heap_MB_hour_1"),
                                at("FullSectorEightHours", "heap_MB_hour_4"),
                                at("FullSectorEightHours", "heap_MB_hour_8")};
         }},
        {"Full sector: heap growth from hour 4 to 8", "%", Bound::AtMost, 1,
         [](const Measured& at) {
             return std::vector{
                 Growth(at("FullSectorEightHours", "heap_MB_hour_4"), at("FullSectorEightHours", "heap_MB_hour_8"))};
         }},
        {"Launched, 540x960: resident", "MB", Bound::AtMost, 100,
         [](const Measured& at) { return std::vector{at("LaunchedFullSector/540/960", "resident_MB")}; }},
        {"Launched, 540x960: peak during the start", "MB", Bound::None, 0,
         [](const Measured& at) { return std::vector{at("LaunchedFullSector/540/960", "peak_MB")}; }},
        {"Launched, 720x1280: resident", "MB", Bound::AtMost, 100,
         [](const Measured& at) { return std::vector{at("LaunchedFullSector/720/1280", "resident_MB")}; }},
        {"Launched, 720x1280: peak during the start", "MB", Bound::None, 0,
         [](const Measured& at) { return std::vector{at("LaunchedFullSector/720/1280", "peak_MB")}; }},
        {"Launched: to the main screen, median", "s", Bound::AtMost, 1.8,
         [](const Measured& at) { return std::vector{at("LaunchToMainScreen", "median_s")}; }},
        {"Launched: to the main screen, fastest; slowest", "s", Bound::None, 0,
         [](const Measured& at) {
             return std::vector{at("LaunchToMainScreen", "fastest_s"), at("LaunchToMainScreen", "slowest_s")};
         }},
        {"Launched: processor time to the main screen", "s", Bound::None, 0,
         [](const Measured& at) { return std::vector{at("LaunchToMainScreen", "cpu_s")}; }},
        // Means over the same seconds.
        {"At rest in a 720x1280 window: game; OpenTTD's menu", "% of a core", Bound::None, 0,
         [](const Measured& at) {
             return std::vector{at("WindowedAtRest", "game_percent"), at("WindowedAtRest", "peer_percent")};
         }},
        {"At rest in a window: the game against OpenTTD", "×", Bound::AtMost, 0.5,
         [](const Measured& at) { return std::vector{at("WindowedAtRest", "ratio")}; }},
        {"At rest in a window under the starter offer", "% of a core", Bound::None, 0,
         [](const Measured& at) { return std::vector{at("WindowedAtRest", "offer_percent")}; }},
        {"At rest: under the starter offer against without", "×", Bound::AtMost, 1,
         [](const Measured& at) { return std::vector{at("WindowedAtRest", "offer_ratio")}; }},
        {"A paused game", "% of a core", Bound::AtMost, 1,
         [](const Measured& at) { return std::vector{at("PausedGame", "core_percent")}; }},
        {"Gem calls per bare commit", "", Bound::AtLeast, 0.5,
         [](const Measured& at) { return std::vector{at("BackendGemCalls", "calls/bare commit")}; }},
        {"A gem call: 100; 100,000 accounts", "µs", Bound::None, 0,
         [](const Measured& at) {
             return std::vector{at("BackendGemCalls", "us/call at 100 accounts"),
                                at("BackendGemCalls", "us/call at 100000 accounts")};
         }},
        // "The same cost" allows a tenth more.
        {"A gem call: 100,000 accounts against 100", "×", Bound::AtMost, 1.1,
         [](const Measured& at) { return std::vector{at("BackendGemCalls", "cost at 100000 / at 100")}; }},
        {"Replies of 200 and 500 MB, gzip of 512 MiB and 2 GiB: growth of the game's memory", "MB", Bound::AtMost, 64,
         [](const Measured& at) {
             return std::vector{at("GameBesideRogueReplies", "growth_MB_reply_200MB"),
                                at("GameBesideRogueReplies", "growth_MB_reply_500MB"),
                                at("GameBesideRogueReplies", "growth_MB_gzip_512MiB"),
                                at("GameBesideRogueReplies", "growth_MB_gzip_2GiB")};
         }},
        {"Header fields without end: growth of the game's memory", "MB", Bound::AtMost, 64,
         [](const Measured& at) { return std::vector{at("GameBesideRogueReplies", "growth_MB_endless_fields")}; }},
        {"64 header floods: growth of the server's memory", "MB", Bound::AtMost, 64,
         [](const Measured& at) { return std::vector{at("ServerHeaderFloods", "resident_growth_MB")}; }},
        {"A call, median: alone; beside 1,000 connections", "ms", Bound::None, 0,
         [](const Measured& at) {
             return std::vector{at("ServerBesideWaitingConnections", "alone_ms_median"),
                                at("ServerBesideWaitingConnections", "beside_ms_median")};
         }},
        {"A call beside 1,000 connections, slowest", "ms", Bound::AtMost, 100,
         [](const Measured& at) { return std::vector{at("ServerBesideWaitingConnections", "beside_ms_slowest")}; }},
        {"Crowds: growth of the server's memory, bodies; compressed", "MB", Bound::AtMost, 128,
         OfEachCrowd("resident_growth_MB", 2)},
        {"Crowds: growth of the server's memory, unread replies", "MB", Bound::AtMost, 256,
         [](const Measured& at) { return std::vector{at(CROWDS[2], "resident_growth_MB")}; }},
        {"Crowds: memory kept 10 s after each", "MB", Bound::AtMost, 64, OfEachCrowd("resident_kept_MB_10s_after")},
        {"Crowds: 95 % of honest reads beside each", "ms", Bound::AtMost, 100, OfEachCrowd("honest_ms_p95")},
        {"Crowds: the slowest honest read beside each", "ms", Bound::AtMost, 1000, OfEachCrowd("honest_ms_slowest")},
        {"Crowds: honest reads unanswered within 2 s", "", Bound::AtMost, 0, OfEachCrowd("honest_unanswered")},
        {"An honest read beside 16 readers of large saves, slowest", "ms", Bound::AtMost, 100,
         [](const Measured& at) { return std::vector{at("ServerBesideLargeReaders", "honest_ms_slowest")}; }},
        {"One player making each call that adds rows for 10 s: growth of the database", "MB", Bound::AtMost, 2,
         [](const Measured& at) { return std::vector{at("ServerBesideARoguePlayer", "database_growth_MB")}; }},
        {"Beside that player: an honest player's calls refused", "", Bound::AtMost, 0,
         [](const Measured& at) { return std::vector{at("ServerBesideARoguePlayer", "honest_refused")}; }},
        {"Within 256 MiB of address space, answers after crowds", "", Bound::AtLeast, 1,
         [](const Measured& at) { return std::vector{at("ServerCrowdsWithinAddressSpace", "answers_after")}; }},
        {"Beside 100; 500 signing in: honest reads, median", "ms", Bound::AtMost, 50,
         OfEach(SIGN_IN_CROWDS, "honest_ms_median")},
        {"Beside 100; 500 signing in: honest reads, slowest", "ms", Bound::AtMost, 1000,
         OfEach(SIGN_IN_CROWDS, "honest_ms_slowest")},
        {"Reconnecting bodies; gzip: honest reads, median", "ms", Bound::AtMost, 100,
         OfEach(RECONNECTING_CROWDS, "honest_ms_median")},
        {"Reconnecting bodies; gzip: honest reads, slowest", "ms", Bound::AtMost, 1000,
         OfEach(RECONNECTING_CROWDS, "honest_ms_slowest")},
        {"Those four crowds: honest reads unanswered in 2 s", "", Bound::AtMost, 0,
         [](const Measured& at) {
             std::vector<double> values = OfEach(SIGN_IN_CROWDS, "honest_unanswered")(at);
             std::ranges::copy(OfEach(RECONNECTING_CROWDS, "honest_unanswered")(at), std::back_inserter(values));
             return values;
         }},
        {"Beside 16; 50; 500 signing up: the owner's sign-in, median", "s", Bound::None, 0,
         OfEach(SIGN_UP_CROWDS, "owner_s_median")},
        {"Beside 16; 50; 500 signing up: the owner's sign-in, slowest", "s", Bound::AtMost, 5,
         OfEach(SIGN_UP_CROWDS, "owner_s_slowest")},
        {"Beside 16; 50; 500 signing up: a new name, slowest", "s", Bound::AtMost, 5,
         OfEach(SIGN_UP_CROWDS, "newcomer_s_slowest")},
        {"Mix of 5,000: the owner's sign-in, median", "s", Bound::None, 0,
         [](const Measured& at) { return std::vector{at("ServerSignInBesideTheMix", "owner_s_median")}; }},
        {"Mix of 5,000: the owner's sign-in, slowest", "s", Bound::AtMost, 5,
         [](const Measured& at) { return std::vector{at("ServerSignInBesideTheMix", "owner_s_slowest")}; }},
        {"Mix of 5,000: the owner's sign-ins not let in", "", Bound::AtMost, 0,
         [](const Measured& at) { return std::vector{at("ServerSignInBesideTheMix", "owner_kept_out")}; }},
        {"The owner's sign-in beside a guessing stranger: median; slowest", "s", Bound::None, 0,
         [](const Measured& at) {
             return std::vector{at("ServerOwnerSignInBesideAGuessingStranger", "owner_s_median"),
                                at("ServerOwnerSignInBesideAGuessingStranger", "owner_s_slowest")};
         }},
    };
    return figures;
}

std::string Number(double value) {
    const double size = std::abs(value);
    return fmt::format("{:.{}f}", value, size >= 100 ? 0 : size >= 10 ? 1 : 2);
}

std::string WithUnit(const std::string& number, std::string_view unit) {
    return unit.empty() ? number : fmt::format("{} {}", number, unit);
}

bool Holds(const Figure& figure, double value) {
    return figure.Bound == Bound::None ||
           (figure.Bound == Bound::AtMost ? value <= figure.Limit : value >= figure.Limit);
}

/// The columns that `text` takes, in UTF-8: one for each character, as the padding counts them.
std::size_t Columns(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

std::string BudgetOf(const Figure& figure) {
    if (figure.Bound == Bound::None)
        return "";
    return WithUnit(fmt::format("{} {}", figure.Bound == Bound::AtMost ? "≤" : "≥", figure.Limit), figure.Unit);
}

} // namespace

FigureTable::FigureTable() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

void FigureTable::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const benchmark::BenchmarkName& name = run.run_name;
        if (run.run_type == Run::RT_Aggregate)
            continue;
        // Of repetitions, the last counts.
        Measures& measures = _measures[name.args.empty() ? name.function_name : name.function_name + '/' + name.args];
        measures.clear();
        if (run.error_occurred) {
            measures["failed"] = 1;
            continue;
        }
        for (const auto& [counter, value] : run.counters)
            measures[counter] = value.value;
        measures["seconds"] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
}

void FigureTable::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    struct Row {
        std::string_view Name;
        std::string Measured;
        std::string Budget;
        std::string_view Verdict;
    };
    std::vector<Row> rows;
    for (const Figure& figure : Figures()) {
        const Measured measured(_measures);
        const std::vector<double> values = figure.Values(measured);
        const bool isMeasured = std::ranges::none_of(values, [](double value) { return std::isnan(value); });
        if (!isMeasured && !measured.HasFailed())
            continue; // Left out by --benchmark_filter.
        std::string text = "failed";
        bool holds = false;
        if (isMeasured) {
            std::vector<std::string> numbers;
            numbers.reserve(values.size());
            for (const double value : values)
                numbers.push_back(Number(value));
            text = WithUnit(fmt::format("{}", fmt::join(numbers, "; ")), figure.Unit);
            holds = std::ranges::all_of(values, [&](double value) { return Holds(figure, value); });
        }
        _allHold = _allHold && holds;
        rows.push_back({figure.Name, text, BudgetOf(figure),
                        !holds                        ? "MISSED"
                        : figure.Bound == Bound::None ? ""
                                                      : "holds"});
    }
    // Each column as wide as its widest text, and a gap.
    const auto width = [&](const auto& field, std::string_view title) {
        std::size_t widest = title.size();
        for (const Row& row : rows)
            widest = std::max(widest, Columns(row.*field));
        return widest + 2;
    };
    const std::size_t name = width(&Row::Name, "Figure");
    const std::size_t measured = width(&Row::Measured, "Measured");
    const std::size_t budget = width(&Row::Budget, "Budget");
    out << fmt::format("\n{:<{}}{:<{}}{:<{}}\n", "Figure", name, "Measured", measured, "Budget", budget);
    for (const Row& row : rows)
        out << fmt::format("{:<{}}{:<{}}{:<{}}{}\n", row.Name, name, row.Measured, measured, row.Budget, budget,
                           row.Verdict);
}

} // namespace vantrel
