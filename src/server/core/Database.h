#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vantrel::server {

struct DatabaseError : std::runtime_error {
    enum class Cause {
        Failure,
        /// The disk, or the owner's share of it, has no room for what was being written.
        NoRoom,
        /// The file is not a database, or its pages are not whole.
        Damage,
    };

    explicit DatabaseError(const std::string& message, Cause cause = Cause::Failure)
        : std::runtime_error(message), Why(cause) {}

    Cause Why;
};

/// The text of a statement. Only literals convert, so nothing that a player sends can become SQL.
struct Sql {
    consteval Sql(const char* text) : Text(text) {}

    const char* Text;
};

/// One row of a result. NULL reads as 0 or as the empty text.
class Row {
public:
    std::int64_t Int(std::size_t column) const { return _cells.at(column).Number; }
    const std::string& Text(std::size_t column) const { return _cells.at(column).Text; }

private:
    friend class Database;

    struct Cell {
        std::int64_t Number = 0;
        std::string Text;
    };
    std::vector<Cell> _cells;
};

/// A SQLite connection with durable commits, for one thread at a time. Failures throw `DatabaseError`.
class Database {
public:
    enum class Access {
        /// Makes the file when it is missing.
        Write,
        /// Refuses every change, and needs the file to be there.
        Read,
    };

    /// SQLite copies its log into the file once the log holds this many pages of 4 KiB.
    static constexpr int LONG_LOG_PAGES = 10'000;

    /// Opens or makes `file`, for its owner alone; a file that is there but empty is damaged. An empty path gives a
    /// database in memory. The log is copied into the file at `logPages` and then cut back.
    explicit Database(const std::filesystem::path& file, Access access = Access::Write, int logPages = LONG_LOG_PAGES);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs several statements that take no arguments.
    void RunScript(Sql script);

    /// Runs a statement and returns the number of rows that it changed.
    int Run(Sql sql, const auto&... arguments) {
        Execute(sql, {Argument(arguments)...});
        return Changes();
    }

    std::vector<Row> All(Sql sql, const auto&... arguments) { return Execute(sql, {Argument(arguments)...}); }

    std::optional<Row> First(Sql sql, const auto&... arguments) {
        std::vector<Row> rows = All(sql, arguments...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    /// The first column of the first row, or 0 when there is none.
    std::int64_t Int(Sql sql, const auto&... arguments) {
        const std::optional<Row> row = First(sql, arguments...);
        return row ? row->Int(0) : 0;
    }

    /// Whether SQLite's own check of the file's pages finds them whole. It reads the whole file.
    bool IsWhole();

    /// Copies the whole log into the file and empties it, which gives its room back to the disk. Waits for reads
    /// that still need the log; false when some did not end in time or the copy failed.
    bool EmptyLog();

private:
    friend class Transaction;
    friend class Snapshot;
    using Argument = std::variant<std::int64_t, std::string_view>;

    /// Pages of the log between two looks at the room left on the disk: 1 MiB.
    static constexpr int ROOM_CHECK_PAGES = 256;

    /// Copies the log into the file once it holds `_logPages`, or once it is as large as the room left on its disk:
    /// since the copy may add to the file as many pages as the log holds, it must not wait until that room is gone.
    static int AfterCommit(void* self, sqlite3* connection, const char* schema, int logPages);

    std::vector<Row> Execute(Sql sql, std::initializer_list<Argument> arguments);
    int Changes() const;
    bool InTransaction() const;
    void Check(int status) const;

    std::string _name;
    sqlite3* _connection = nullptr;
    int _logPages = 0;
    int _roomCheckAt = ROOM_CHECK_PAGES;
    std::unordered_map<const char*, sqlite3_stmt*> _statements;
};

/// Rolls back unless committed. Inside another transaction it undoes only its own part.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& _db;
    bool _nested;
    bool _committed = false;
};

/// Lets a run of reads see the database as one commit left it, and take no lock that a commit would wait for.
class Snapshot {
public:
    explicit Snapshot(Database& db);
    ~Snapshot();
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

private:
    Database& _db;
};

} // namespace vantrel::server
