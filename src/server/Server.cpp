#include "server/Server.h"

#include "server/Features.h"
#include "server/accounts/Login.h"
#include "server/accounts/NewAccounts.h"
#include "server/accounts/Passphrases.h"
#include "server/accounts/Secrets.h"
#include "server/accounts/Support.h"
#include "server/core/Allowances.h"
#include "server/core/FailureLines.h"
#include "server/core/LargeCalls.h"
#include "server/core/Marks.h"
#include "server/core/Readers.h"
#include "server/core/Schema.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <utility>

namespace vantrel::server {
namespace {

constexpr int MAX_NESTING = 16;
/// Times that a call whose preparation went stale is prepared again; only a race for a new name makes one stale.
constexpr int MAX_ATTEMPTS = 3;
/// A player's replies beyond the newest this many are dropped now and then: a device asks again within moments, and
/// never has that many calls on their way, while a client that sends new call ids without end would fill the disk.
constexpr std::int64_t MAX_REPLIES = 1000;
/// Recent changes of marks beyond this many, some hundred pages, are settled, which is checked every
/// `SETTLE_INTERVAL` commits. A player's page is then written once for all the calls that changed it meanwhile.
constexpr std::int64_t MAX_RECENT_MARKS = 4096;
constexpr std::int64_t SETTLE_INTERVAL = 64;

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ErrorReply(const CallError& error) {
    Json reply = {{"Code", error.Code}, {"Message", error.what()}};
    if (error.RetryAfter > 0)
        reply["RetryAfterSeconds"] = SecondsUp(error.RetryAfter);
    if (error.IsBusy)
        reply["IsBusy"] = true;
    return Dump({{"Error", std::move(reply)}});
}

constexpr const char* TOO_LARGE = "The request is too large";

Json ParseRequest(std::string_view text) {
    if (text.size() > MAX_REQUEST_SIZE)
        throw CallError(ErrorCode::InvalidParams, TOO_LARGE);
    const auto limitNesting = [](int depth, Json::parse_event_t, const Json&) {
        if (depth > MAX_NESTING)
            throw CallError(ErrorCode::InvalidParams, "The request is nested too deeply");
        return true;
    };
    Json request = Json::parse(text, limitNesting, false);
    if (!request.is_object())
        throw CallError(ErrorCode::InvalidParams, "The request is not a JSON object");
    return request;
}

/// Opens the database of `folder`, or one in memory without a folder, and makes its tables when it is new.
///
/// Damage past the first page would otherwise show only later, as calls that fail or answer wrongly, and a fresh
/// database in its place would hand out again what the players have. A disk without room is no damage: moving the
/// database away would drop every account that it holds.
std::unique_ptr<Database> OpenDatabase(const std::filesystem::path& folder, int logPages) {
    const std::filesystem::path file = folder.empty() ? folder : folder / DATABASE_FILE;
    try {
        auto db = std::make_unique<Database>(file, Database::Access::Write, logPages);
        if (!file.empty() && !db->IsWhole())
            throw DatabaseError(fmt::format("{} is damaged", DATABASE_FILE), DatabaseError::Cause::Damage);
        CreateSchema(*db, [](const std::string& line) { fmt::print(stderr, "{}\n", line); });
        return db;
    } catch (const DatabaseError& error) {
        using enum UnusableDatabaseError::Cause;
        if (file.empty())
            throw;
        switch (error.Why) {
        case DatabaseError::Cause::Damage:
            throw UnusableDatabaseError(
                fmt::format("The backend's database {} in {} cannot be used, and was left as it is ({}). "
                            "Put back a copy of it, or move it away to start afresh without its accounts.",
                            DATABASE_FILE, folder.string(), error.what()),
                error.what(), Damage);
        case DatabaseError::Cause::NoRoom: {
            const std::string reason = NoRoomReason(folder);
            throw UnusableDatabaseError(fmt::format("The backend's database {} in {} cannot be opened, since {}. "
                                                    "It was left as it is: make room on that disk and start again.",
                                                    DATABASE_FILE, folder.string(), reason),
                                        reason, NoRoom);
        }
        case DatabaseError::Cause::Failure: break;
        }
        throw UnusableDatabaseError(fmt::format("The backend's database {} in {} cannot be opened, and was left as it "
                                                "is ({}). Check that its folder can be read and written.",
                                                DATABASE_FILE, folder.string(), error.what()),
                                    error.what(), Failure);
    }
}

} // namespace

std::string NoRoomReason(const std::filesystem::path& folder) {
    std::error_code unknown;
    const std::filesystem::space_info space = std::filesystem::space(folder, unknown);
    if (unknown)
        return "the disk is full";
    return fmt::format("the disk is full ({:.1f} MiB free)", static_cast<double>(space.available) / (1 << 20));
}

std::string TooLargeReply() {
    return ErrorReply(CallError(ErrorCode::InvalidParams, TOO_LARGE));
}

std::int64_t SystemTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

class Server::Impl {
public:
    explicit Impl(ServerOptions options)
        : _config(Config::Load(options.ConfigFile)), _clock(std::move(options.Clock)),
          _db(OpenDatabase(options.DataFolder, options.LogPages)),
          _passphrases(_clock, std::move(options.WhileHashing)), _onCanWrite(std::move(options.OnCanWrite)) {
        InitSecrets();
        // A second connection to a database in memory would find another, empty one.
        if (!options.DataFolder.empty())
            _readers.emplace(options.DataFolder / DATABASE_FILE);
    }

    std::string Handle(std::string_view text, const std::string& address) {
        try {
            const Json request = ParseRequest(text);
            const Payload payload(request);
            const auto found = _routes.find(payload.Text("Call"));
            if (found == _routes.end())
                throw CallError(ErrorCode::UnknownCall, "There is no such call");
            for (int attempt = 1;; ++attempt) {
                try {
                    std::string reply = Answer(payload, *found, address);
                    _failures.Settle();
                    return reply;
                } catch (const StaleCall&) {
                    if (attempt == MAX_ATTEMPTS)
                        throw;
                }
            }
        } catch (const CallError& error) {
            return ErrorReply(error);
        } catch (const std::exception& error) {
            // What failed inside is for whoever runs the backend, not for the device, which learns only whether
            // the disk was full.
            _failures.Report(fmt::format("The backend failed to answer a call: {}", error.what()));
            const auto* database = dynamic_cast<const DatabaseError*>(&error);
            const bool isNoRoom = database && database->Why == DatabaseError::Cause::NoRoom;
            return ErrorReply({ErrorCode::InternalServerError, isNoRoom ? NO_ROOM_MESSAGE : "The backend failed"});
        }
    }

    /// Runs `work` as one atomic change and returns once that is durable; when it throws, nothing has changed.
    ///
    /// Waiting for the disk costs far more than any rule, so whoever finds the database free runs all the work that
    /// has queued up meanwhile under a single commit.
    void Commit(std::function<void(Database&, Millis now)> work) {
        Job job{.Work = std::move(work)};
        std::unique_lock lock(_mutex);
        _queue.push_back(&job);
        _batchDone.wait(lock, [&] { return job.Done || !_busy; });
        if (!job.Done) {
            const std::vector<Job*> batch = std::exchange(_queue, {});
            _busy = true;
            lock.unlock();
            RunBatch(batch);
            lock.lock();
            _busy = false;
            for (Job* done : batch)
                done->Done = true;
            _batchDone.notify_all();
        }
        if (job.Failure)
            std::rethrow_exception(job.Failure);
    }

    bool CanWrite() const { return _canWrite; }

    void CheckRoom() {
        if (_canWrite)
            return;
        try {
            // A commit of nothing would succeed on a full disk; this one writes a page to the log.
            Commit([](Database& db, Millis) { RewriteVersion(db); });
        } catch (const DatabaseError&) {
            // Still no room, or the disk fails otherwise: the next call or check tries again.
        }
    }

private:
    struct Job {
        std::function<void(Database&, Millis)> Work;
        std::exception_ptr Failure = nullptr;
        bool Done = false;
    };

    void RunBatch(const std::vector<Job*>& batch) noexcept {
        const auto failAll = [&] {
            for (Job* job : batch)
                job->Failure = std::current_exception();
        };
        try {
            bool isCommitted = false;
            try {
                isCommitted = RunBatchOnce(batch);
            } catch (const DatabaseError& error) {
                if (error.Why != DatabaseError::Cause::NoRoom)
                    throw;
                // The log may hold most of the room that is left: once it is copied into the database and emptied,
                // the batch may well fit.
                _db->EmptyLog();
                isCommitted = RunBatchOnce(batch);
            }
            if (isCommitted)
                ReportCanWrite(true);
        } catch (const DatabaseError& error) {
            failAll();
            if (error.Why == DatabaseError::Cause::NoRoom)
                ReportCanWrite(false);
        } catch (...) {
            failAll();
        }
    }

    /// Throws what fails for the whole batch; a job's own failure is kept with it. False when every job failed, so
    /// that nothing was committed.
    bool RunBatchOnce(const std::vector<Job*>& batch) {
        Transaction transaction(*_db);
        if (++_commits % SETTLE_INTERVAL == 0)
            SettleMarks(*_db, MAX_RECENT_MARKS);
        for (Job* job : batch) {
            job->Failure = nullptr;
            try {
                Transaction own(*_db);
                job->Work(*_db, _clock());
                own.Commit();
            } catch (const DatabaseError&) {
                throw; // A full disk may have rolled back the whole batch.
            } catch (...) {
                job->Failure = std::current_exception();
            }
        }
        if (std::ranges::none_of(batch, [](const Job* job) { return !job->Failure; }))
            return false;
        transaction.Commit();
        return true;
    }

    /// Called by whoever runs a batch, so one at a time.
    void ReportCanWrite(bool canWrite) {
        if (_canWrite == canWrite)
            return;
        _canWrite = canWrite;
        if (_onCanWrite)
            _onCanWrite(canWrite);
    }

    std::string Answer(const Payload& request, const Routes::value_type& found, const std::string& address) {
        // Not a structured binding: clang-tidy 16's optional check crashes on one here.
        const auto& name = found.first;
        const auto& route = found.second;
        const auto callOn = [&](Database& db, Millis now) {
            return Call{.Name = name,
                        .Args = request.ObjectOrEmpty("Body"),
                        .Now = now,
                        .Db = db,
                        .Config = _config,
                        .Passphrases = _passphrases,
                        .NewAccounts = _newAccounts,
                        .Allowances = _allowances,
                        .Address = address};
        };

        // In memory there is one connection, so what would run beside the commits runs among them.
        if (_readers && route.Kind == CallKind::Read)
            return _readers->With([&](Database& db) {
                const Snapshot snapshot(db);
                // Before anything else, so that a call refused its place costs little. A ticket's account never
                // changes, so the share is the account's even before the ticket is checked.
                std::optional<LargeCalls::Place> place;
                if (route.IsLarge)
                    place.emplace(_largeCalls, TicketsAccount(db, request.TextOrEmpty("Ticket"), _knownTickets),
                                  address);
                Call call = callOn(db, _clock());
                Identify(request, route, call);
                return Run(route, call);
            });
        Json prepared = nullptr;
        if (_readers && route.Prepare)
            prepared = _readers->With([&](Database& db) {
                Call call = callOn(db, _clock());
                Identify(request, route, call);
                return route.Prepare(call);
            });

        std::string reply;
        Commit([&](Database& db, Millis now) {
            Call call = callOn(db, now);
            Identify(request, route, call);
            std::optional<LargeCalls::Place> place;
            if (route.IsLarge)
                place.emplace(_largeCalls, call.Player, address);
            call.Prepared = !_readers && route.Prepare ? route.Prepare(call) : prepared;
            reply = Answer(request, route, call);
        });
        return reply;
    }

    /// Fills in the caller from the request's ticket, as far as the route asks for one.
    void Identify(const Payload& request, const Route& route, Call& call) {
        const std::string ticket = request.TextOrEmpty("Ticket");
        if (route.Kind != CallKind::Anonymous && (route.Kind != CallKind::AnyCaller || !ticket.empty()))
            Authenticate(call, ticket, _knownTickets);
    }

    std::string Answer(const Payload& request, const Route& route, Call& call) {
        if (route.Kind != CallKind::Once) {
            TakeAllowance(route, call);
            return Run(route, call);
        }

        const std::string id = request.Text("Id");
        if (const auto first = call.Db.First("SELECT reply FROM replies WHERE player = ? AND call_id = ? AND name = ?",
                                             call.Player, id, call.Name))
            return first->Text(0);
        // A copy of a call that ran is answered whatever the allowance says; only a new call takes from it.
        TakeAllowance(route, call);
        std::string reply = RunOrRefuse(route, call);
        const std::int64_t row = call.Db.Int("INSERT INTO replies VALUES (?, ?, ?, ?, ?) RETURNING rowid", call.Player,
                                             id, call.Name, reply, call.Now);
        // Without a count kept or taken at every call: the row that ends each thousand trims its player's replies,
        // and whoever sends most calls makes most of those rows.
        if (row % MAX_REPLIES == 0)
            call.Db.Run("DELETE FROM replies WHERE player = ?1 AND rowid NOT IN "
                        "(SELECT rowid FROM replies WHERE player = ?1 ORDER BY rowid DESC LIMIT ?2)",
                        call.Player, MAX_REPLIES);
        return reply;
    }

    static void TakeAllowance(const Route& route, const Call& call) {
        if (route.Allowance)
            call.Allowances.Take(*route.Allowance, call.Player, call.Address, call.Now);
    }

    /// A refusal is remembered like any reply: a late copy of a purchase must not go through once the gems are there.
    /// One that waiting would mend is not: the device makes the same call again once it has waited.
    std::string RunOrRefuse(const Route& route, Call& call) {
        try {
            Transaction attempt(call.Db);
            std::string reply = Run(route, call);
            attempt.Commit();
            return reply;
        } catch (const CallError& error) {
            if (error.Code == ErrorCode::InvalidParams || error.Code == ErrorCode::TooManyTries)
                throw;
            return ErrorReply(error);
        }
    }

    static std::string Run(const Route& route, Call& call) {
        Json result = route.Handler(call);
        if (call.Name.starts_with("request_"))
            result = {{"responseResult", {{"State", 1}, {"Message", ""}, {"Data", std::move(result)}}}};
        return Dump({{"Result", std::move(result)}});
    }

    const Config _config;
    const Routes _routes = AllRoutes();
    const std::function<Millis()> _clock;
    const std::unique_ptr<Database> _db;
    std::optional<Readers> _readers;
    Passphrases _passphrases;
    NewAccounts _newAccounts;
    Allowances _allowances;
    KnownTickets _knownTickets;
    const std::function<void(bool)> _onCanWrite;
    FailureLines _failures{[](const std::string& line) { fmt::print(stderr, "{}\n", line); }};

    std::mutex _mutex;
    std::condition_variable _batchDone;
    std::vector<Job*> _queue;
    bool _busy = false;
    /// Counted and set by whoever runs a batch.
    std::int64_t _commits = 0;
    LargeCalls _largeCalls;
    /// Set by whoever runs a batch; read by anyone.
    std::atomic<bool> _canWrite = true;
};

Server::Server(ServerOptions options) : _impl(std::make_unique<Impl>(std::move(options))) {}

Server::~Server() = default;

std::string Server::Handle(std::string_view request, const std::string& address) {
    return _impl->Handle(request, address);
}

bool Server::CanWrite() const {
    return _impl->CanWrite();
}

void Server::CheckRoom() {
    _impl->CheckRoom();
}

std::vector<SupportTicket> Server::SupportTickets() {
    std::vector<SupportTicket> tickets;
    _impl->Commit([&](Database& db, Millis) { tickets = ListSupportTickets(db); });
    return tickets;
}

bool Server::AnswerSupportTicket(std::string_view playerId, std::string_view agent, std::string_view text) {
    bool answered = false;
    _impl->Commit([&](Database& db, Millis now) {
        answered = AddAgentReply(db, playerId, {now, std::string(agent), std::string(text)});
    });
    return answered;
}

} // namespace vantrel::server
