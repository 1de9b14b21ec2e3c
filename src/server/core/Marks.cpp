#include "server/core/Marks.h"

#include "server/core/Database.h"

namespace vantrel::server {

std::int64_t ReadMark(Database& db, std::int64_t player, std::string_view name) {
    return db.Int("SELECT coalesce((SELECT value FROM recent_marks WHERE player = ?1 AND name = ?2), "
                  "(SELECT value FROM marks WHERE player = ?1 AND name = ?2), 0)",
                  player, name);
}

void WriteMark(Database& db, std::int64_t player, std::string_view name, std::int64_t value) {
    db.Run("REPLACE INTO recent_marks VALUES (?, ?, ?)", player, name, value);
}

bool ClaimMark(Database& db, std::int64_t player, std::string_view name) {
    return db.Run("INSERT OR IGNORE INTO recent_marks SELECT ?1, ?2, 1 "
                  "WHERE NOT EXISTS (SELECT 1 FROM marks WHERE player = ?1 AND name = ?2)",
                  player, name) > 0;
}

void SettleMarks(Database& db, std::int64_t limit) {
    if (db.Int("SELECT count(*) FROM recent_marks") <= limit)
        return;
    db.Run("REPLACE INTO marks SELECT player, name, value FROM recent_marks");
    db.Run("DELETE FROM recent_marks");
}

} // namespace vantrel::server
