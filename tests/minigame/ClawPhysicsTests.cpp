/*
 * Makes 200 grabs at random places above a full heap and checks the physics after each one: prizes
 * stay inside the cabinet and remain solid. Every round resets claws and chest progress and ends
 * by filling up the heap, so all grabs start alike. The wins and gems are judged at the end.
 */
#include "engine/core/Files.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "minigame/ClawMachineTest.h"

namespace vantrel {
namespace {

class ClawPhysicsTest : public ClawMachineTest {
protected:
    static Camera& World() { return *Find("ClawMachine/World").GetComponent<Camera>(); }
    static float ClawX() { return World().PositionOf(Find("Claw")).X; }

    /// Every prize is solid, and lies between the walls, on the floor and below the claw.
    static void ExpectHeapInPlace() {
        for (const Ref<PrizeItem>& prize : Heap().PrizeItems()) {
            const Vec2 place = World().PositionOf(prize->Node());
            EXPECT_TRUE(std::abs(place.X) < 9.75f && place.Y > -4.2f && place.Y < 1)
                << prize->Data().Id() << " lies at " << place.X << ", " << place.Y << "; the claw is at " << ClawX();
            EXPECT_FALSE(prize->Node().GetComponent<Collider>()->IsTrigger());
        }
    }
};

TEST_F(ClawPhysicsTest, FourOfFiveGrabsAboveAFullHeapWinAndNothingEscapesOrJams) {
    constexpr int GRABS = 200;
    // The test hands out claws by itself, so the backend must have as many.
    ConfigureBackend([&](Json& config) {
        // Each level is taken out as a value of its own, changed, and then set back from the
        // inside out.
        Json games = config["MiniGameConfig"];
        Json::Items list = games["MiniGameConfigList"].AsArray();
        list[0].Set("MaxTicketCount", GRABS);
        games.Set("MiniGameConfigList", Json::Array(std::move(list)));
        config.Set("MiniGameConfig", std::move(games));
    });
    StartOnPlanet();
    Enter();
    const int mostPaid =
        Json::Parse(ReadFile(App().AssetPath("backend.json")).value())["MiniGameLimits"]["ClawMachine"]["PrizesPerGrab"]
            .AsInt();
    // The fixed seed gives the same places on each run.
    Random places(7);
    int wins = 0;
    int prizes = 0;
    for (int grab = 0; grab < GRABS; ++grab) {
        Claws() = 5;
        Record().MiniChestData->CurrentProgress = 0;
        World().Place(Find("Claw"), {places.Range(-8.0f, 8.0f), 0});
        ASSERT_NO_FATAL_FAILURE(Grab());
        ASSERT_EQ(Claws(), 4);
        const int won = 30 - Heap().GetRemainingPrizeItemCount();
        EXPECT_LE(won, mostPaid) << "the backend pays fewer";
        // Adds 1 for a grab that wins, however many prizes it brings; those are summed separately.
        wins += won > 0;
        prizes += won;
        RunFor(0.5);
        ExpectHeapInPlace();
        // Tops the heap up to 30, which the subtraction above relies on in the next round.
        Heap().DropPrize();
        RunFor(1);
    }
    RecordProperty("wins", wins);
    RecordProperty("prizes", prizes);
    EXPECT_GE(wins, GRABS * 8 / 10);
    EXPECT_EQ(Gems(), BackendGems());
}

} // namespace
} // namespace vantrel
