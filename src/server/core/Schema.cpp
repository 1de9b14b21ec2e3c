#include "server/core/Schema.h"

#include "server/accounts/Names.h"
#include "server/core/Database.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vantrel::server {
namespace {

// Times are Unix milliseconds. Whatever belongs to a player is keyed by that player first, so no call scans others.
constexpr Sql TABLES = R"sql(
CREATE TABLE players (id INTEGER PRIMARY KEY, public_id TEXT NOT NULL UNIQUE);

CREATE TABLE ledger (id INTEGER PRIMARY KEY, player INTEGER, at INTEGER, amount INTEGER, reason TEXT);

-- Credentials, all of them hashed. A ticket's social is 0 for a device's login, and minus the identity that a social
-- one proved; 1 in one issued before the identity was kept, which every version reads as a social login.
CREATE TABLE devices (hash TEXT PRIMARY KEY, player INTEGER) WITHOUT ROWID;
CREATE TABLE tickets (hash TEXT PRIMARY KEY, player INTEGER, title TEXT, social INTEGER, expires INTEGER) WITHOUT ROWID;
CREATE INDEX tickets_by_expiry ON tickets (expires);
-- A name is compared by its folded form (server/accounts/Names.h), which two names stored before it may share.
CREATE TABLE identities (
    id INTEGER PRIMARY KEY, provider TEXT, name TEXT COLLATE NOCASE, passphrase_hash TEXT, player INTEGER,
    folded TEXT, UNIQUE (provider, name), UNIQUE (player, provider));
CREATE INDEX identities_by_folded ON identities (provider, folded);
CREATE TABLE sign_in_tokens (hash TEXT PRIMARY KEY, identity INTEGER, expires INTEGER) WITHOUT ROWID;
CREATE INDEX sign_in_tokens_by_expiry ON sign_in_tokens (expires);
CREATE INDEX sign_in_tokens_by_identity ON sign_in_tokens (identity, expires);

-- The first reply to each call that must not run twice.
CREATE TABLE replies (player INTEGER, call_id TEXT, name TEXT, reply TEXT, at INTEGER, UNIQUE (player, call_id, name));

-- Single numbers that a feature keeps for a player: the balance of gems, gifts taken, levels paid for, cool-downs.
-- One in recent_marks, changed lately, stands for the one here (server/core/Marks.h).
CREATE TABLE marks (player INTEGER, name TEXT, value INTEGER, PRIMARY KEY (player, name)) WITHOUT ROWID;
CREATE TABLE recent_marks (player INTEGER, name TEXT, value INTEGER, PRIMARY KEY (player, name)) WITHOUT ROWID;

CREATE TABLE documents (player INTEGER, key TEXT, value TEXT, UNIQUE (player, key));
CREATE TABLE tags (player INTEGER, tag TEXT, PRIMARY KEY (player, tag)) WITHOUT ROWID;
-- The version of the saved game that each device last wrote; the highest is the account's (accounts/PlayerData.cpp).
CREATE TABLE document_writers (
    player INTEGER, writer TEXT, version INTEGER, PRIMARY KEY (player, writer)) WITHOUT ROWID;

-- A booster has uses; an entitlement has none, and expires unless that is 0.
CREATE TABLE items (
    player INTEGER, item TEXT, class TEXT, uses INTEGER, purchased INTEGER, expires INTEGER,
    PRIMARY KEY (player, item)) WITHOUT ROWID;
CREATE TABLE purchases (
    player INTEGER, transaction_id TEXT, item TEXT, bonus_gems INTEGER, at INTEGER,
    PRIMARY KEY (player, transaction_id)) WITHOUT ROWID;

CREATE TABLE boosters (
    id INTEGER PRIMARY KEY, player INTEGER, category TEXT, type TEXT, multiplier TEXT, starts INTEGER, ends INTEGER);
CREATE INDEX boosters_by_player ON boosters (player, ends);

CREATE TABLE ad_counts (
    player INTEGER, placement TEXT, day INTEGER, count INTEGER, PRIMARY KEY (player, placement)) WITHOUT ROWID;

CREATE TABLE unlocks (
    player INTEGER, sector TEXT, starts INTEGER, ends INTEGER, confirmed INTEGER,
    PRIMARY KEY (player, sector)) WITHOUT ROWID;
CREATE TABLE products (
    player INTEGER, sector TEXT, product TEXT, level INTEGER, PRIMARY KEY (player, sector, product)) WITHOUT ROWID;
-- The latest research of each sector.
CREATE TABLE research (
    player INTEGER, sector TEXT, product TEXT, starts INTEGER, ends INTEGER, confirmed INTEGER,
    PRIMARY KEY (player, sector)) WITHOUT ROWID;

CREATE TABLE support_tickets (player INTEGER PRIMARY KEY, state INTEGER, info TEXT);
CREATE TABLE support_messages (
    player INTEGER, at INTEGER, from_agent INTEGER, agent TEXT, text TEXT, UNIQUE (player, at, from_agent));

PRAGMA user_version = 5;
)sql";

/// The sign-in tokens of an identity, of which only the newest are kept.
constexpr Sql TOKENS_BY_IDENTITY =
    "CREATE INDEX IF NOT EXISTS sign_in_tokens_by_identity ON sign_in_tokens (identity, expires)";

/// Each step takes a database from the version before it to the next. The balance has moved beside the player's other
/// numbers, which the calls that change it change too, so that a call writes one page of the player's rather than two;
/// then a change of a mark has gone to a small table of recent changes first, whose pages the players share; then
/// names have been compared in Unicode, by a key that is filled in as the last step is taken; then the saved game has
/// had a version, which starts at 0 for every account that had one.
constexpr Sql MIGRATIONS[] = {
    R"sql(
INSERT INTO marks SELECT id, 'gems', gems FROM players WHERE gems != 0;
ALTER TABLE players DROP COLUMN gems;
PRAGMA user_version = 2;
)sql",
    R"sql(
CREATE TABLE recent_marks (player INTEGER, name TEXT, value INTEGER, PRIMARY KEY (player, name)) WITHOUT ROWID;
PRAGMA user_version = 3;
)sql",
    R"sql(
ALTER TABLE identities ADD COLUMN folded TEXT;
CREATE INDEX identities_by_folded ON identities (provider, folded);
PRAGMA user_version = 4;
)sql",
    R"sql(
CREATE TABLE document_writers (
    player INTEGER, writer TEXT, version INTEGER, PRIMARY KEY (player, writer)) WITHOUT ROWID;
PRAGMA user_version = 5;
)sql",
};
constexpr std::int64_t VERSION = std::ssize(MIGRATIONS) + 1;

/// What sets the current version, which a statement must name as it stands.
constexpr Sql SET_VERSION = "PRAGMA user_version = 5";
static_assert(VERSION == 5, "SET_VERSION names the latest version");
/// The first version whose names have keys.
constexpr std::int64_t FOLDED_NAMES = 4;

} // namespace

void CreateSchema(Database& db, const std::function<void(const std::string&)>& report) {
    Transaction transaction(db);
    const std::int64_t version = db.Int("PRAGMA user_version");
    if (version > VERSION)
        throw DatabaseError("The backend's database was written by a newer version of Vantrel");
    if (version == 0)
        db.RunScript(TABLES);
    else
        for (std::int64_t step = version; step < VERSION; ++step)
            db.RunScript(MIGRATIONS[step - 1]);
    // An index and nothing else, which an earlier version keeps up to date as it writes: the version stays, so that
    // an earlier version still opens the database.
    db.RunScript(TOKENS_BY_IDENTITY);
    // Told once the upgrade is kept: a start that is killed before then tells them at the next, and only there.
    std::vector<std::string> told;
    if (version != 0 && version < FOLDED_NAMES)
        FoldStoredNames(db, [&](const std::string& line) { told.push_back(line); });
    transaction.Commit();
    if (report)
        std::ranges::for_each(told, report);
}

void RewriteVersion(Database& db) {
    db.RunScript(SET_VERSION);
}

} // namespace vantrel::server
