#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace vantrel {

/// Prints the benchmarks as they run, and at the end one table of the figures that the game is held to, each beside
/// its budget.
class FigureTable final : public benchmark::ConsoleReporter {
public:
    /// What one benchmark measured: its counters, and "seconds" for the time of one iteration.
    using Measures = std::map<std::string, double>;

    /// In colour on a terminal.
    FigureTable();

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    /// False when a figure missed its budget, or its benchmark failed.
    bool AllHold() const { return _allHold; }

private:
    /// By the benchmark's name and arguments: "BackendGemCalls/accounts:100".
    std::map<std::string, Measures> _measures;
    bool _allHold = true;
};

} // namespace vantrel
