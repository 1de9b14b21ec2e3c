#pragma once

#include "data/RepositoryManager.h"
#include "data/line/BaseStationDbo.h"
#include "data/line/PlanetDbo.h"
#include "data/line/ProductDbo.h"
#include "data/line/SectorDbo.h"
#include "data/line/TransporterDbo.h"
#include "data/line/WorkerDbo.h"
#include "support/engine/EngineTest.h"

namespace vantrel {

/// A new player's data: every repository loaded from the real content, and every value derived.
class DataTest : public EngineTest {
protected:
    /// For a fixture that starts the game in a way of its own.
    struct NotStarted {};

    DataTest() { LoadData(); }
    explicit DataTest(NotStarted) {}

    /// Loads and derives again, as a start does. What was not saved is lost.
    static void LoadData();
    /// Derives again, after a test has changed levels.
    static void Derive();

    /// Sectors count from 1, as their ids do; factories and workers go by slot.
    static SectorDbo& Sector(int sector = 1);
    static FactoryDbo& Factory(int slot = 0, int sector = 1);
    static WorkerDbo& Worker(int slot = 0, int factorySlot = 0, int sector = 1);
    /// Unlocks a factory and its first few workers, for nothing.
    static FactoryDbo& OpenFactory(int workerCount, int slot = 0, int sector = 1);
};

} // namespace vantrel
