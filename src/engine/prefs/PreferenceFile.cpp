#include "engine/prefs/PreferenceFile.h"

#include "engine/core/Error.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace vantrel {
namespace {

constexpr auto RETRY_INTERVAL = std::chrono::seconds(2);
constexpr const char* FILE_NAME = "/preferences.db";
constexpr const char* SPARE_NAME = "/preferences.spare.db";

struct DamageError : Error {
    using Error::Error;
};

/// Makes the file before SQLite does, so that it and its journal are the owner's alone from the start.
void CreatePrivately(const std::string& folder, const std::string& path) {
    std::error_code error;
    if (std::filesystem::exists(path, error))
        return;
    if (std::filesystem::create_directories(folder, error))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0)
        throw Error(fmt::format("Cannot create {}: {}", path, std::generic_category().message(errno)));
    close(file);
}

/// Renames the database and its journal to a name that is still free, and returns that; empty when the database is
/// missing. A journal left without its database goes too, since SQLite would apply it to the new one.
std::string SetAside(const std::string& folder) {
    std::string name;
    for (int number = 1; name.empty() || std::filesystem::exists(fmt::format("{}/{}", folder, name)) ||
                         std::filesystem::exists(fmt::format("{}/{}-wal", folder, name));
         ++number)
        name = fmt::format("preferences.damaged-{}.db", number);
    std::error_code noJournal;
    std::filesystem::rename(folder + FILE_NAME + "-wal", folder + '/' + name + "-wal", noJournal);
    if (!std::filesystem::exists(folder + FILE_NAME))
        return {};
    std::filesystem::rename(folder + FILE_NAME, folder + '/' + name);
    return name;
}

/// A write that found no room: SQLite says so, or the system refused its shared memory or a journal for that reason.
/// A limit on the size of files acts as a full disk.
bool IsNoRoom(int result, int systemError) {
    const int primary = result & 0xff;
    return primary == SQLITE_FULL || ((primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN) &&
                                      (systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG));
}

/// "3.5 MiB free", to the tenth.
std::string FreeRoom(const std::string& folder) {
    std::error_code unknown;
    const std::filesystem::space_info space = std::filesystem::space(folder, unknown);
    if (unknown)
        return "how much is free is unknown";
    return fmt::format("{:.1f} MiB free", static_cast<double>(space.available) / (1 << 20));
}

} // namespace

class PreferenceFile::Database {
public:
    Database(const std::string& folder, const char* name) : _folder(folder), _path(folder + name) {
        CreatePrivately(folder, _path);
        sqlite3* connection = nullptr;
        const int opened = sqlite3_open_v2(_path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
        _connection.reset(connection);
        Check(opened);
        if (sqlite3_db_readonly(connection, "main") == 1)
            throw Error(fmt::format("Cannot save to {}: it is read-only", _path));
        // The exclusive lock is held until the file is closed, which is what keeps a second game out.
        // Once its pages are copied into the file, the log is cut back to 1 MiB, which gives the disk its room back.
        Execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                "PRAGMA journal_size_limit = 1048576;"
                "BEGIN EXCLUSIVE; CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value); COMMIT;");
    }

    PreferenceValues Read() {
        PreferenceValues values;
        const Statement select = Prepare("SELECT key, value FROM preferences");
        while (Check(sqlite3_step(select.get())) == SQLITE_ROW) {
            PreferenceValue& value = values[ColumnText(select, 0)];
            switch (sqlite3_column_type(select.get(), 1)) {
            case SQLITE_INTEGER: value = sqlite3_column_int(select.get(), 1); break;
            case SQLITE_FLOAT: value = static_cast<float>(sqlite3_column_double(select.get(), 1)); break;
            default: value = ColumnText(select, 1);
            }
        }
        return values;
    }

    /// The text under the key; empty when there is none.
    std::string ReadText(std::string_view key) {
        const Statement select = Prepare("SELECT value FROM preferences WHERE key = ?");
        const std::string bound(key);
        BindText(select, 1, bound);
        if (Check(sqlite3_step(select.get())) != SQLITE_ROW || sqlite3_column_type(select.get(), 0) != SQLITE_TEXT)
            return {};
        return ColumnText(select, 0);
    }

    /// Writes all or nothing, and returns the reason for nothing.
    std::string TryWrite(const PreferenceChanges& changes) {
        try {
            Execute("BEGIN");
            for (const auto& [key, value] : changes)
                Put(key, value);
            Execute("COMMIT");
            return {};
        } catch (const Error& error) {
            sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            return error.what();
        }
    }

    /// When this fails, the earlier spare stays.
    void TryWriteSpare() {
        const std::string draft = _folder + SPARE_NAME + ".new";
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        try {
            CreatePrivately(_folder, draft);
            const Statement copy = Prepare("VACUUM INTO ?");
            BindText(copy, 1, draft);
            Check(sqlite3_step(copy.get()));
            std::filesystem::rename(draft, _folder + SPARE_NAME, ignored);
        } catch (const Error&) {
            std::filesystem::remove(draft, ignored);
        }
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    void Put(const std::string& key, const std::optional<PreferenceValue>& value) {
        const Statement statement = Prepare(value ? "INSERT OR REPLACE INTO preferences VALUES (?, ?)"
                                                  : "DELETE FROM preferences WHERE key = ?");
        BindText(statement, 1, key);
        if (value) {
            if (const int* integer = std::get_if<int>(&*value))
                Check(sqlite3_bind_int(statement.get(), 2, *integer));
            else if (const float* real = std::get_if<float>(&*value))
                Check(sqlite3_bind_double(statement.get(), 2, *real));
            else
                BindText(statement, 2, std::get<std::string>(*value));
        }
        Check(sqlite3_step(statement.get()));
    }

    void BindText(const Statement& statement, int index, const std::string& text) {
        Check(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    static std::string ColumnText(const Statement& statement, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
        return text ? std::string(text, sqlite3_column_bytes(statement.get(), column)) : std::string();
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    void Execute(const char* sql) { Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr)); }

    int Check(int result) const {
        if (result == SQLITE_BUSY)
            throw Error(fmt::format("Another game is already running on {}", _path));
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB)
            throw DamageError(fmt::format("{} is damaged", _path));
        if (IsNoRoom(result, sqlite3_system_errno(_connection.get())))
            throw Error(fmt::format("{}: the disk is full ({})", _path, FreeRoom(_folder)));
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
            throw Error(
                fmt::format("{}: {}. Is its folder full or read-only?", _path, sqlite3_errmsg(_connection.get())));
        return result;
    }

    std::string _folder;
    std::string _path;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _connection{nullptr, sqlite3_close};
};

PreferenceFile::PreferenceFile(const std::string& folder, PreferenceValues& values) : _folder(folder) {
    try {
        Open(folder, values);
    } catch (const DamageError&) {
        Recover(folder, values);
    }
    _writer = std::thread(&PreferenceFile::Run, this);
}

PreferenceFile::~PreferenceFile() {
    {
        const std::scoped_lock lock(_mutex);
        _isClosing = _isDue = true;
    }
    _signal.notify_all();
    _writer.join();
    _database->TryWriteSpare();
}

void PreferenceFile::Open(const std::string& folder, PreferenceValues& values) {
    // SQLite takes an emptied file for a new one, and a missing one would be made anew. Beside a spare, which only a
    // game that has closed leaves, either is damage.
    if (std::filesystem::exists(folder + SPARE_NAME)) {
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(folder + FILE_NAME, missing);
        if (missing == std::errc::no_such_file_or_directory)
            throw DamageError("The database is missing");
        if (!missing && size == 0)
            throw DamageError("The database is empty");
    }
    _database = std::make_unique<Database>(folder, FILE_NAME);
    values = _database->Read();
}

void PreferenceFile::Recover(const std::string& folder, PreferenceValues& values) {
    _database.reset();
    values.clear();
    try {
        if (std::filesystem::exists(folder + SPARE_NAME))
            values = Database(folder, SPARE_NAME).Read();
    } catch (const DamageError&) {
        // The game starts afresh, as it does without a spare.
    }
    values.insert_or_assign(std::string(USED_SPARE_KEY), values.empty() ? 0 : 1);
    values.insert_or_assign(std::string(SET_ASIDE_KEY), SetAside(folder));
    _database = std::make_unique<Database>(folder, FILE_NAME);
    _waiting = {values.begin(), values.end()};
    _isDue = true;
}

std::string PreferenceFile::SpareText(std::string_view key) const {
    try {
        if (std::error_code unknown; std::filesystem::exists(_folder + SPARE_NAME, unknown))
            return Database(_folder, SPARE_NAME).ReadText(key);
    } catch (const Error&) {
        // A spare that cannot be read has nothing to give.
    }
    return {};
}

void PreferenceFile::Write(PreferenceChanges changes) {
    const std::scoped_lock lock(_mutex);
    changes.merge(_waiting); // Of two values for one key, the newer stays.
    _waiting = std::move(changes);
    _isDue = _isDue || _failure.empty(); // A failing disk is tried again at the writer's own pace.
    _signal.notify_all();
}

void PreferenceFile::Wait() {
    std::unique_lock lock(_mutex);
    _isDue = true;
    _signal.notify_all();
    _signal.wait(lock, [this] { return !_isDue && !_isWriting; });
}

void PreferenceFile::Retry() {
    const std::scoped_lock lock(_mutex);
    _isDue = true;
    _signal.notify_all();
}

std::string PreferenceFile::Failure() {
    const std::scoped_lock lock(_mutex);
    return _failure;
}

void PreferenceFile::Run() {
    std::unique_lock lock(_mutex);
    for (bool isLast = false; !isLast;) {
        const auto isDue = [this] { return _isDue; };
        if (_failure.empty())
            _signal.wait(lock, isDue);
        else
            _signal.wait_for(lock, RETRY_INTERVAL, isDue);

        PreferenceChanges changes = std::exchange(_waiting, {});
        isLast = _isClosing;
        _isDue = false;
        _isWriting = true;
        lock.unlock();
        std::string failure = changes.empty() ? "" : _database->TryWrite(changes);
        lock.lock();

        if (!failure.empty())
            _waiting.merge(changes);
        else if (!_waiting.empty())
            _isDue = true;
        _failure = std::move(failure);
        _isWriting = false;
        _signal.notify_all();
    }
}

} // namespace vantrel
