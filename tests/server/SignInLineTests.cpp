#include "server/accounts/SignInLine.h"
#include "server/core/CallError.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <optional>

namespace vantrel::server {
namespace {

using Kind = SignInLine::Kind;

/// A line whose every place three shares of a crowd hold, on a clock that the test moves.
class SignInLineTest : public testing::Test {
protected:
    SignInLineTest() {
        for (int i = 0; i < SignInLine::PLACES; ++i)
            EXPECT_FALSE(WaitOf(Crowd(i % 3)));
    }

    static std::string Crowd(int i) { return fmt::format("crowd {}", i); }

    /// Nothing when `share` is given a place; otherwise how long it is told to wait.
    std::optional<Millis> WaitOf(const std::string& share, Kind kind = Kind::NewName) {
        try {
            Line.Enter(share, kind, Now);
            return std::nullopt;
        } catch (const CallError& refusal) {
            EXPECT_EQ(refusal.Code, ErrorCode::TooManyTries);
            EXPECT_TRUE(refusal.IsBusy);
            return refusal.RetryAfter;
        }
    }

    SignInLine Line{4};
    Millis Now = 0;
};

TEST_F(SignInLineTest, FreedPlacesGoToTheTurnsThatHaveComeKnownNamesFirstThenWhoeverHadFewest) {
    EXPECT_EQ(WaitOf("owner", Kind::KnownName), SECOND);
    EXPECT_EQ(WaitOf("newcomer"), SECOND);
    EXPECT_GE(WaitOf(Crowd(0)), SECOND);

    // The crowd asks again the moment each place frees, and is told to wait while turns have come.
    Now += SECOND;
    for (const char* turn : {"owner", "newcomer"}) {
        SCOPED_TRACE(turn);
        Line.Leave(Crowd(0), Now);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(WaitOf(Crowd(i)));
        EXPECT_FALSE(WaitOf(turn, std::string(turn) == "owner" ? Kind::KnownName : Kind::NewName));
    }
    // Then the crowd's own turns, the oldest first.
    Now += SECOND;
    Line.Leave(Crowd(1), Now);
    EXPECT_TRUE(WaitOf(Crowd(1)));
    EXPECT_FALSE(WaitOf(Crowd(0)));
}

TEST_F(SignInLineTest, AShareHoldsAFewPlacesAtMostAndATurnThatNobodyComesForIsGivenUp) {
    EXPECT_EQ(WaitOf("latecomer"), SECOND);
    Now += SECOND;
    Line.Leave(Crowd(0), Now);
    EXPECT_TRUE(WaitOf("newcomer"));
    // Kept for the latecomer, who does not come, and then given to the next turn and to whoever asks, but not beyond
    // a share's few.
    Now += SignInLine::GRACE + 1;
    Line.Leave(Crowd(0), Now);
    EXPECT_TRUE(WaitOf(Crowd(1)));
    EXPECT_FALSE(WaitOf("another newcomer"));
    EXPECT_TRUE(WaitOf("latecomer"));
    EXPECT_FALSE(WaitOf("newcomer"));

    // The embedded backend's calls, which have no address, are its own device's.
    SignInLine embedded(4);
    for (int i = 0; i < SignInLine::PLACES; ++i)
        EXPECT_NO_THROW(embedded.Enter("", Kind::NewName, Now));
}

} // namespace
} // namespace vantrel::server
