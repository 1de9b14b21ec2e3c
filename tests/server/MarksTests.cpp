// A player's marks keep their values, whether changed lately or settled.

#include "server/core/Database.h"
#include "server/core/Marks.h"
#include "server/core/Schema.h"

#include <gtest/gtest.h>

namespace vantrel::server {
namespace {

// Each test gets a fresh in-memory database, since an SQLite path that is empty or absent from
// disk needs no cleanup here.
class Marks : public testing::Test {
protected:
    Marks() { CreateSchema(Db); }

    std::int64_t Rows(Sql table) { return Db.Int(table); }

    Database Db{""};
};

TEST_F(Marks, AChangeStandsForTheSettledMarkUntilItIsSettledInItsPlace) {
    WriteMark(Db, 1, "a", 5);
    WriteMark(Db, 1, "b", 3);
    WriteMark(Db, 2, "a", 7);
    // With a limit of 0 a single recent row is too many, so this empties recent_marks and leaves
    // settled values for the next writes to stand before.
    SettleMarks(Db, 0);
    EXPECT_EQ(Rows("SELECT count(*) FROM recent_marks"), 0);

    WriteMark(Db, 1, "a", 8);
    WriteMark(Db, 1, "b", 0);
    WriteMark(Db, 1, "c", 9);
    // Checked on both sides of the settling. Player 1's "b" must read 0 and not its settled 3, and
    // player 2's "b", which was not written, reads 0 too.
    const auto expectValues = [&] {
        for (const auto& [player, name, value] :
             {std::tuple{1, "a", 8}, {1, "b", 0}, {1, "c", 9}, {2, "a", 7}, {2, "b", 0}})
            EXPECT_EQ(ReadMark(Db, player, name), value) << player << name;
    };
    expectValues();
    EXPECT_EQ(Rows("SELECT count(*) FROM recent_marks"), 3);
    SettleMarks(Db, 0);
    EXPECT_EQ(Rows("SELECT count(*) FROM recent_marks"), 0);
    expectValues();
}

TEST_F(Marks, AClaimHoldsOnceWhereverTheMarkIs) {
    EXPECT_TRUE(ClaimMark(Db, 1, "gift"));
    EXPECT_FALSE(ClaimMark(Db, 1, "gift"));
    SettleMarks(Db, 0);
    EXPECT_FALSE(ClaimMark(Db, 1, "gift"));
    // The refused claim above must not leave a recent row beside the settled one.
    EXPECT_EQ(Rows("SELECT count(*) FROM recent_marks"), 0);
    EXPECT_TRUE(ClaimMark(Db, 1, "other gift"));
    EXPECT_TRUE(ClaimMark(Db, 2, "gift"));
    EXPECT_EQ(ReadMark(Db, 1, "gift"), 1);
}

TEST_F(Marks, TheRecentOnesSettleOnlyOnceTheyAreMoreThanTheLimit) {
    for (int player = 1; player <= 3; ++player)
        WriteMark(Db, player, "a", player);
    SettleMarks(Db, 3);
    EXPECT_EQ(Db.Int("SELECT count(*) FROM recent_marks"), 3);
    // Three rows exceed a limit of 2, and then all three settle, not just the one in excess.
    SettleMarks(Db, 2);
    EXPECT_EQ(Db.Int("SELECT count(*) FROM recent_marks"), 0);
    for (int player = 1; player <= 3; ++player)
        EXPECT_EQ(ReadMark(Db, player, "a"), player);
}

} // namespace
} // namespace vantrel::server
