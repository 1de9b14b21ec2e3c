// A full sector in the real game: five factories, forty workers, everything at its last level.

#include "data/RepositoryManager.h"
#include "data/config/InitialDataManager.h"
#include "data/line/FactoryDbo.h"
#include "data/line/PlanetDbo.h"
#include "data/line/SectorRepository.h"
#include "data/line/TransporterDbo.h"
#include "data/line/WorkerDbo.h"
#include "data/tutorial/TutorialRepository.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/render/Renderer.h"
#include "platform/backend/BackendTransport.h"
#include "shell/Game.h"
#include "shell/GameBoot.h"
#include "shell/IntroDataStore.h"
#include "shell/startup/InitializerManager.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <fstream>

namespace vantrel {
namespace {

constexpr float FRAME = 1.0f / 60;

class FullSector final : public Object {
public:
    FullSector() {
        BootGame(BootOptions{}, TransportMode::Lockstep);
        IntroDataStore::SetIsFinishedSuccess(true);
        Step();
        InitializerManager::Instance().OnReadyEvent.Add(this, [] { Fill(); });
        // Long enough to start, and for the belts to fill.
        for (int frame = 0; frame < 30 * 60; ++frame)
            Step();
        if (Repositories().Sector->CurrentSector()->SoftCurrency < 1e9)
            throw Error("The sector does not earn");
    }

    void Step() {
        _clock.Advance(FRAME);
        App().Step(FRAME);
    }

private:
    static void Fill() {
        for (const Shared<TutorialPartDbo>& part : Repositories().Tutorial->DboCollection().TutorialPartDboList) {
            part->State = TutorialPartState::Complete;
            for (const Shared<TutorialStepDbo>& step : part->StepDboList)
                step->State = TutorialStepState::Complete;
        }
        for (const Shared<FactoryDbo>& factory : Repositories().Sector->CurrentSector()->PlanetDbo->FactoryDboList) {
            factory->LockedState = FactoryLockedState::Unlocked;
            factory->Level = factory->MaxLevel;
            factory->TransporterDbo->Level = factory->TransporterDbo->MaxLevel;
            for (const Shared<WorkerDbo>& worker : factory->WorkerDboList) {
                worker->Locked = false;
                worker->Level = worker->MaxLevel;
            }
        }
        InitialDataManager::Instance().SetSectorData();
    }

    TemporaryFolder _data;
    VirtualClock _clock{SystemClock().UtcNow()};
    Application _application{{.AssetsFolder = VANTREL_ASSETS_DIR, .DataFolder = _data.Path()}, _clock};
};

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
    state.counters["times_real_time"] = {static_cast<double>(state.iterations()) * FRAME, benchmark::Counter::kIsRate};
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

// All run for minutes of play, so that saves and the passing events are part of them.
BENCHMARK(FullSectorStep)->Iterations(5 * 60 * 60)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullSectorFrame)->Iterations(70 * 60)->Unit(benchmark::kMillisecond);
BENCHMARK(FullSectorEightHours)->Iterations(8)->Unit(benchmark::kSecond);

} // namespace
} // namespace vantrel
