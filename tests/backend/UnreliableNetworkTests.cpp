/*
 * Checks that gems move once per request although calls are lost, delayed or repeated on the way.
 * One helper loses exactly two replies and measures what the third send leaves behind; the other
 * lets a flaky network do as it likes and accepts either no change or one full change. Both
 * compare the backend's own balance before and after, so they do not depend on what the client
 * believes.
 */
#include "CommandTest.h"
#include "backend/commands/AdCommands.h"
#include "backend/commands/MiniGameCommands.h"
#include "backend/commands/ResearchCommands.h"
#include "backend/commands/RewardCommands.h"
#include "data/minigame/MiniGameConfigRepository.h"

namespace vantrel {
namespace {

class UnreliableNetwork : public CommandTest {
protected:
    /// Long frames make the time-outs quick to wait for.
    static constexpr float LONG_FRAME = 0.25f;

    /// The gems that a request moves when the backend runs it, but the replies to its first two sends are lost.
    template <class T, class Payload>
    int MovedByThreeSends(const Payload& payload) {
        const int before = BackendGems();
        T& command = Command<T>();
        Network.DropReply(command.FunctionName());
        command.Request(payload);
        // Runs until the second send is out. The check on the state ends the loop if the command
        // finishes early, which would otherwise hang the test.
        while (command.State() == PFCommandRequestState::Waiting && Network.Sent(command.FunctionName()).size() < 2)
            RunFrames(1, LONG_FRAME);
        Network.Heal();
        EXPECT_TRUE(Await(command));
        // Sends are counted over the whole test, so a test can use this helper once for each
        // command.
        EXPECT_EQ(Network.Sent(command.FunctionName()).size(), 3u);
        return BackendGems() - before;
    }

    /// Whether a request moved its gems, which it must have if it was answered, and may do only once.
    template <class T, class Payload>
    bool MovesAtMostOnce(const Payload& payload, int gems) {
        const int before = BackendGems();
        SetNetwork(NetworkCondition::Flaky);
        Command<T>().Request(payload);
        // 30 s in frames of 0.25 s are 120 frames.
        RunFrames(static_cast<int>(30 / LONG_FRAME), LONG_FRAME); // Until the last straggler has arrived.
        SetNetwork(NetworkCondition::On);

        const int moved = BackendGems() - before;
        // A request that failed may have moved nothing, but an answered one must have moved its
        // gems. For a price of 5, a change of 0 or -5 can be right, and -10 means that it was
        // charged twice.
        if (moved != 0 || Command<T>().State() == PFCommandRequestState::Success) {
            EXPECT_EQ(moved, gems) << Command<T>().FunctionName();
        }
        return moved != 0;
    }

    // These are read from the repositories when the fixture is built, after its base class, so the
    // tests follow the configured prices.
    const int ClaimPrice = Repositories().Ad->GetAdDbo(AdPlacementName::UFO_AD)->ClaimAdRewardWithHCPrice;
    const int RefillPrice =
        Repositories().MiniGameConfig->GetMiniGameConfigDbo("ClawMachine")->RefillTicketsWithHCPrice;
    const int PrizeWorth = Repositories().MiniGameConfig->GetMiniGameRewardConfigDbo()->HCLarge;
    const ClaimAdWithHCRequestData Claim{AdPlacementName::UFO_AD};
    const MiniGameRefillRequestData Refill{"ClawMachine"};
    const MiniGameGemRewardRequestData Prize{.Id = "ClawMachine", .HCLargeCount = 1};
};

TEST_F(UnreliableNetwork, AResendHearsWhatTheFirstSendDid) {
    BuyGems();
    EXPECT_EQ(MovedByThreeSends<PFCommand_ClaimAdWithHC>(Claim), -ClaimPrice);
    EXPECT_EQ(MovedByThreeSends<PFCommand_MiniGameRefillTicketsWithHC>(Refill), -RefillPrice);
    EXPECT_EQ(MovedByThreeSends<PFCommand_MiniGameGiveReward>(Prize), PrizeWorth);

    const int paid = MovedByThreeSends<PFCommand_RewardGive>(LevelRewardRequestData{"1", RewardSource::Worker, 2});
    EXPECT_EQ(paid, Command<PFCommand_RewardGive>().ResponseData()->RewardResultDataList.at(0).Amount);

    // Buying another product's level outright could be done again and again.
    Ask<PFCommand_ProductResearchStart>(ProductResearchRequestData{"1", "Product_Cow"});
    const int charged =
        MovedByThreeSends<PFCommand_ProductResearchSkipWithHC>(ProductResearchRequestData{"1", "Product_Pork"});
    // Rules out a charge of zero, which would let the next check pass with nothing paid.
    EXPECT_LT(charged, 0);
    EXPECT_EQ(charged, -Command<PFCommand_ProductResearchSkipWithHC>().ResponseData()->ReqHardCurrency);
}

TEST_F(UnreliableNetwork, NoGemMovesTwiceWhenCallsAreLostDelayedAndRepeated) {
    constexpr int ROUNDS = 30;
    BuyGems();
    int moves = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        moves += MovesAtMostOnce<PFCommand_ClaimAdWithHC>(Claim, -ClaimPrice);
        moves += MovesAtMostOnce<PFCommand_MiniGameRefillTicketsWithHC>(Refill, -RefillPrice);
        moves += MovesAtMostOnce<PFCommand_MiniGameGiveReward>(Prize, PrizeWorth);
    }
    // 30 rounds of three calls make 90, and more than 60 must have moved gems; a network that lost
    // nearly everything would prove little.
    EXPECT_GT(moves, 2 * ROUNDS);
    // The log has to show a second try and a repeat that the backend recognised, or the run did
    // not test what it is for.
    EXPECT_TRUE(WasLogged("(Try: 2)"));
    EXPECT_TRUE(WasLogged("Already Success!"));
}

} // namespace
} // namespace vantrel
