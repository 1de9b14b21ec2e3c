/*
 * Spreads marks over two tables, where a row in `recent_marks` hides the one in `marks` with the
 * same player and name. Whatever reads, claims or deletes a mark must therefore look at both.
 */
#include "server/core/Marks.h"

#include "server/core/Database.h"

namespace vantrel::server {

std::int64_t ReadMark(Database& db, std::int64_t player, std::string_view name) {
    // `coalesce` takes the first value found, so a recent 0 wins over an older 5.
    return db.Int("SELECT coalesce((SELECT value FROM recent_marks WHERE player = ?1 AND name = ?2), "
                  "(SELECT value FROM marks WHERE player = ?1 AND name = ?2), 0)",
                  player, name);
}

void WriteMark(Database& db, std::int64_t player, std::string_view name, std::int64_t value) {
    db.Run("REPLACE INTO recent_marks VALUES (?, ?, ?)", player, name, value);
}

void ForgetMark(Database& db, std::int64_t player, std::string_view name) {
    // Without the second delete, the older value would show again.
    db.Run("DELETE FROM recent_marks WHERE player = ? AND name = ?", player, name);
    db.Run("DELETE FROM marks WHERE player = ? AND name = ?", player, name);
}

std::vector<std::string> MarkNames(Database& db, std::int64_t player, std::string_view prefix) {
    // `UNION` drops duplicates, so a name with a row in both tables is listed once.
    std::vector<std::string> names;
    // substr rather than LIKE, whose wildcards a prefix could hold.
    for (const Row& row : db.All("SELECT name FROM recent_marks WHERE player = ?1 AND substr(name, 1, length(?2)) = ?2 "
                                 "UNION SELECT name FROM marks WHERE player = ?1 AND substr(name, 1, length(?2)) = ?2",
                                 player, prefix))
        names.push_back(row.Text(0));
    return names;
}

bool ClaimMark(Database& db, std::int64_t player, std::string_view name) {
    // `OR IGNORE` passes over a recent row and `NOT EXISTS` a settled one, whatever their values;
    // no row changed means that the name was taken.
    return db.Run("INSERT OR IGNORE INTO recent_marks SELECT ?1, ?2, 1 "
                  "WHERE NOT EXISTS (SELECT 1 FROM marks WHERE player = ?1 AND name = ?2)",
                  player, name) > 0;
}

void SettleMarks(Database& db, std::int64_t limit) {
    if (db.Int("SELECT count(*) FROM recent_marks") <= limit)
        return;
    // Copies before it deletes, replacing older values. With a limit of 100, 100 rows stay and 101
    // all move.
    db.Run("REPLACE INTO marks SELECT player, name, value FROM recent_marks");
    db.Run("DELETE FROM recent_marks");
}

} // namespace vantrel::server
