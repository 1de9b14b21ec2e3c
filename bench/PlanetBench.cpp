// A full sector in the real game, stepped and drawn in one process.

#include "FullSector.h"
#include "engine/core/Application.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "shell/GameExit.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <fstream>

namespace vantrel {
namespace {

double HeapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmRSS:")
            status >> kilobytes;
    return kilobytes / 1024;
}

/// The budget is 200 times real time.
void FullSectorStep(benchmark::State& state) {
    FullSector sector;
    for ([[maybe_unused]] const auto run : state)
        sector.Step();
    state.counters["times_real_time"] = {static_cast<double>(state.iterations()) * FullSector::FRAME,
                                         benchmark::Counter::kIsRate};
}

/// The budgets are 5 ms a frame, 10 ms for 99 frames of 100, and 100 MB.
void FullSectorFrame(benchmark::State& state) {
    malloc_trim(0); // What earlier benchmarks have freed is not the game's.
    FullSector sector;
    Renderer renderer(540, 960);
    std::vector<double> milliseconds;
    for ([[maybe_unused]] const auto run : state) {
        const auto start = std::chrono::steady_clock::now();
        sector.Step();
        renderer.Draw(App().Scene().Root());
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["resident_MB"] = ResidentMegabytes();
}

/// The heap must not grow. The first half of the time fills what is bounded: the log's history and the pools.
void FullSectorEightHours(benchmark::State& state) {
    constexpr int FRAMES_PER_HOUR = 60 * 60 * 60;
    FullSector sector;
    std::vector<double> heapByHour;
    for ([[maybe_unused]] const auto hour : state) {
        for (int frame = 0; frame < FRAMES_PER_HOUR; ++frame)
            sector.Step();
        heapByHour.push_back(HeapMegabytes());
    }
    state.counters["heap_MB_hour_1"] = heapByHour.front();
    state.counters["heap_MB_hour_4"] = heapByHour.at(3);
    state.counters["heap_MB_hour_8"] = heapByHour.back();
}

/// What a reply of the backend adds to its frame: every document saved, and the frame's commit waited for on the disk.
/// A frame of play before each, so that the cash and the belts have changed. The budgets are 5 ms, and at most a frame
/// at 60 a second.
void FullSectorReplySave(benchmark::State& state) {
    FullSector sector;
    std::vector<double> milliseconds;
    for ([[maybe_unused]] const auto run : state) {
        state.PauseTiming();
        sector.Step();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        GameExit::SaveAfterReply();
        Prefs().Commit();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["slowest_ms"] = milliseconds.back();
}

// All run for minutes of play, so that saves and the passing events are part of them.
BENCHMARK(FullSectorStep)->Iterations(5 * 60 * 60)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullSectorFrame)->Iterations(70 * 60)->Unit(benchmark::kMillisecond);
BENCHMARK(FullSectorEightHours)->Iterations(8)->Unit(benchmark::kSecond);
BENCHMARK(FullSectorReplySave)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vantrel
