#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::server {

class Database;

// Single numbers that a feature keeps for a player: the balance of gems, gifts taken, levels paid for, cool-downs.
//
// Every call that changes gems changes marks, and a commit writes each page that its calls changed. Among many
// accounts no two players' marks would share a page, so a change goes to `recent_marks` instead, where the players
// online at one time share a few pages and a shallow tree, and stands there for the mark in `marks`. `SettleMarks`
// moves the recent ones into `marks` once they are many, so that each player's page is written once for many calls.

/// 0 until it is set.
std::int64_t ReadMark(Database& db, std::int64_t player, std::string_view name);

void WriteMark(Database& db, std::int64_t player, std::string_view name, std::int64_t value);

/// Leaves `name` at 0 and keeps no row for it.
void ForgetMark(Database& db, std::int64_t player, std::string_view name);

/// The names of the player's marks that begin with `prefix`.
std::vector<std::string> MarkNames(Database& db, std::int64_t player, std::string_view prefix);

/// True the first time that the player claims `name`, and never again.
bool ClaimMark(Database& db, std::int64_t player, std::string_view name);

/// Moves the recent marks into `marks` when they are more than `limit`, inside the caller's transaction.
void SettleMarks(Database& db, std::int64_t limit);

} // namespace vantrel::server
