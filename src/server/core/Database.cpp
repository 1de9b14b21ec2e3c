#include "server/core/Database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace vantrel::server {
namespace {

/// Makes a new database whole or not at all, so that an empty file can only be one that has lost its content.
///
/// SQLite would make the file readable by all. Its journals take the file's permissions.
void CreatePrivately(const std::filesystem::path& file) {
    std::error_code ignored; // Opening reports the trouble.
    if (std::filesystem::exists(file, ignored))
        return;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const std::string draft = file.string() + ".new";
    for (const char* part : {"", "-wal", "-shm"})
        std::filesystem::remove(draft + part, ignored); // Left by a start that was killed.
    const int descriptor = open(draft.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return;
    close(descriptor);
    // The change of journal writes the file's first page.
    sqlite3* connection = nullptr;
    const bool isWritten =
        sqlite3_open_v2(draft.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(connection, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(connection);
    // A link, unlike a rename, leaves alone a database that another process has made meanwhile. Some file systems
    // have no links.
    if (isWritten && link(draft.c_str(), file.c_str()) != 0 && errno != EEXIST)
        std::filesystem::rename(draft, file, ignored);
    std::filesystem::remove(draft, ignored);
}

/// A page of 4 KiB in the log, with the header of its frame.
constexpr std::uintmax_t LOG_FRAME_BYTES = 4096 + 24;

/// SQLite tells a write that found no room as a full database, or as an I/O error when the system refused to make
/// room for its shared memory or a journal. A limit on the size of files acts as a full disk.
DatabaseError::Cause CauseOf(int status, int systemError) {
    switch (status & 0xff) {
    case SQLITE_FULL: return DatabaseError::Cause::NoRoom;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return DatabaseError::Cause::Damage;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        if (systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG)
            return DatabaseError::Cause::NoRoom;
        [[fallthrough]];
    default: return DatabaseError::Cause::Failure;
    }
}

/// SQLite counts every block that it allocates, for statistics that nothing here reads, under one lock that all of
/// its connections share: beside a crowd, a third to a half of the calls' threads were found waiting there at once. It
/// can be told so only before its first use in the process; a process that used it first keeps the count.
void StopCountingAllocations() {
    static const bool stopped = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    static_cast<void>(stopped);
}

} // namespace

Database::Database(const std::filesystem::path& file, Access access, int logPages)
    : _name(file.empty() ? ":memory:" : file.string()) {
    StopCountingAllocations();
    if (!file.empty() && access == Access::Write) {
        CreatePrivately(file);
        // SQLite would take an empty file for a new database, and so hand out again what was lost.
        if (std::error_code absent; std::filesystem::file_size(file, absent) == 0 && !absent)
            throw DatabaseError(fmt::format("{} is empty", file.filename().string()), DatabaseError::Cause::Damage);
    }
    try {
        Check(sqlite3_open_v2(_name.c_str(), &_connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr));
        // The support commands open the database beside a running server.
        sqlite3_busy_timeout(_connection, 5000);
        // 8 MiB, whatever the size of the file, which the system caches too. A commit after a B-tree rebalance that
        // renumbered pages walks every page in this cache (SQLite parks a page at the lock page's number, beyond the
        // file, and then truncates the cache to the file), so a larger cache would make calls dearer as accounts grow.
        //
        // A checkpoint copies each page that the log holds once, however many commits changed it. The players online
        // at one time have their balances on as many pages, which every call changes again; a checkpoint at ten
        // times SQLite's usual length of log (up to 40 MB) copies them a tenth as often. Once copied, the log starts
        // again from its beginning, and is cut back to 4 MiB so that the room it took goes back to the disk.
        RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA temp_store = MEMORY;"
                  "PRAGMA cache_size = -8192; PRAGMA journal_size_limit = 4194304");
        _logPages = logPages;
        sqlite3_wal_hook(_connection, &Database::AfterCommit, this);
        if (access == Access::Read)
            RunScript("PRAGMA query_only = 1");
    } catch (...) {
        sqlite3_close(_connection);
        throw;
    }
}

Database::~Database() {
    for (const auto& [text, statement] : _statements)
        sqlite3_finalize(statement);
    sqlite3_close(_connection);
}

void Database::RunScript(Sql script) {
    Check(sqlite3_exec(_connection, script.Text, nullptr, nullptr, nullptr));
}

std::vector<Row> Database::Execute(Sql sql, std::initializer_list<Argument> arguments) {
    sqlite3_stmt*& statement = _statements[sql.Text];
    if (!statement)
        Check(sqlite3_prepare_v3(_connection, sql.Text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> resetAtExit(statement, sqlite3_reset);

    int position = 0;
    for (const Argument& argument : arguments) {
        if (const auto* text = std::get_if<std::string_view>(&argument))
            Check(sqlite3_bind_text64(statement, ++position, text->empty() ? "" : text->data(), text->size(),
                                      SQLITE_STATIC, SQLITE_UTF8));
        else
            Check(sqlite3_bind_int64(statement, ++position, std::get<std::int64_t>(argument)));
    }

    std::vector<Row> rows;
    int status = 0;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            Row::Cell& cell = row._cells.emplace_back();
            if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                cell.Text.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
            } else {
                cell.Number = sqlite3_column_int64(statement, column);
            }
        }
    }
    Check(status);
    return rows;
}

bool Database::IsWhole() {
    const std::vector<Row> problems = All("PRAGMA quick_check(1)");
    return !problems.empty() && problems.front().Text(0) == "ok";
}

int Database::AfterCommit(void* self, sqlite3* connection, const char* schema, int logPages) {
    auto& db = *static_cast<Database*>(self);
    if (logPages < db._roomCheckAt - ROOM_CHECK_PAGES)
        db._roomCheckAt = ROOM_CHECK_PAGES; // The log has started again from its beginning.
    bool isDue = logPages >= db._logPages;
    if (!isDue && logPages >= db._roomCheckAt) {
        db._roomCheckAt = logPages + ROOM_CHECK_PAGES;
        std::error_code unknown;
        const auto room = std::filesystem::space(std::filesystem::path(db._name).parent_path(), unknown).available;
        isDue = !unknown && static_cast<std::uintmax_t>(logPages) * LOG_FRAME_BYTES >= room;
    }
    // Passive, as SQLite's own: it copies what no read still needs, and waits for nobody.
    if (isDue)
        sqlite3_wal_checkpoint_v2(connection, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
}

bool Database::EmptyLog() {
    return sqlite3_wal_checkpoint_v2(_connection, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK;
}

int Database::Changes() const {
    return sqlite3_changes(_connection);
}

bool Database::InTransaction() const {
    return sqlite3_get_autocommit(_connection) == 0;
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw DatabaseError(
            fmt::format("{}: {}", std::filesystem::path(_name).filename().string(), sqlite3_errmsg(_connection)),
            CauseOf(sqlite3_extended_errcode(_connection), sqlite3_system_errno(_connection)));
}

Transaction::Transaction(Database& db) : _db(db), _nested(db.InTransaction()) {
    _db.Run(_nested ? Sql("SAVEPOINT part") : Sql("BEGIN IMMEDIATE"));
}

Transaction::~Transaction() {
    if (!_committed)
        sqlite3_exec(_db._connection, _nested ? "ROLLBACK TO part; RELEASE part" : "ROLLBACK", nullptr, nullptr,
                     nullptr);
}

Snapshot::Snapshot(Database& db) : _db(db) {
    _db.Run("BEGIN DEFERRED");
}

Snapshot::~Snapshot() {
    sqlite3_exec(_db._connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    _db.Run(_nested ? Sql("RELEASE part") : Sql("COMMIT"));
    _committed = true;
}

} // namespace vantrel::server
