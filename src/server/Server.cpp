#include "server/Server.h"

#include "server/Features.h"
#include "server/accounts/Login.h"
#include "server/accounts/Secrets.h"
#include "server/accounts/Support.h"
#include "server/core/Schema.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace vantrel::server {
namespace {

constexpr int MAX_NESTING = 16;

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ErrorReply(ErrorCode code, std::string_view message) {
    return Dump({{"Error", {{"Code", code}, {"Message", message}}}});
}

Json ParseRequest(std::string_view text) {
    if (text.size() > MAX_REQUEST_SIZE)
        throw CallError(ErrorCode::InvalidParams, "The request is too large");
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

} // namespace

std::int64_t SystemTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

class Server::Impl {
public:
    explicit Impl(ServerOptions options)
        : _config(Config::Load(options.ConfigFile)), _clock(std::move(options.Clock)),
          _db(options.DataFolder.empty() ? "" : options.DataFolder / DATABASE_FILE) {
        InitSecrets();
        CreateSchema(_db);
    }

    std::string Handle(std::string_view text) {
        try {
            const Json request = ParseRequest(text);
            std::string reply;
            Commit([&](Database&, Millis now) { reply = Answer(Payload(request), now); });
            return reply;
        } catch (const CallError& error) {
            return ErrorReply(error.Code, error.what());
        } catch (const std::exception& error) {
            return ErrorReply(ErrorCode::InternalServerError, error.what());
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

private:
    struct Job {
        std::function<void(Database&, Millis)> Work;
        std::exception_ptr Failure = nullptr;
        bool Done = false;
    };

    void RunBatch(const std::vector<Job*>& batch) noexcept {
        try {
            Transaction transaction(_db);
            for (Job* job : batch) {
                try {
                    Transaction own(_db);
                    job->Work(_db, _clock());
                    own.Commit();
                } catch (const DatabaseError&) {
                    throw; // A full disk may have rolled back the whole batch.
                } catch (...) {
                    job->Failure = std::current_exception();
                }
            }
            if (std::ranges::any_of(batch, [](const Job* job) { return !job->Failure; }))
                transaction.Commit();
        } catch (...) {
            for (Job* job : batch)
                job->Failure = std::current_exception();
        }
    }

    std::string Answer(const Payload& request, Millis now) {
        const auto found = _routes.find(request.Text("Call"));
        if (found == _routes.end())
            throw CallError(ErrorCode::UnknownCall, "There is no such call");
        // Not a structured binding: clang-tidy 16's optional check crashes on one here.
        const auto& name = found->first;
        const auto& route = found->second;

        Call call{.Name = name, .Args = request.ObjectOrEmpty("Body"), .Now = now, .Db = _db, .Config = _config};
        if (route.Kind != CallKind::Anonymous)
            Authenticate(call, request.TextOrEmpty("Ticket"));
        if (route.Kind != CallKind::Once)
            return Run(route, call);

        const std::string id = request.Text("Id");
        if (const auto first = _db.First("SELECT reply FROM replies WHERE player = ? AND call_id = ? AND name = ?",
                                         call.Player, id, name))
            return first->Text(0);
        std::string reply = RunOrRefuse(route, call);
        _db.Run("INSERT INTO replies VALUES (?, ?, ?, ?, ?)", call.Player, id, name, reply, now);
        return reply;
    }

    /// A refusal is remembered like any reply: a late copy of a purchase must not go through once the gems are there.
    std::string RunOrRefuse(const Route& route, Call& call) {
        try {
            Transaction attempt(_db);
            std::string reply = Run(route, call);
            attempt.Commit();
            return reply;
        } catch (const CallError& error) {
            if (error.Code == ErrorCode::InvalidParams)
                throw;
            return ErrorReply(error.Code, error.what());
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
    Database _db;

    std::mutex _mutex;
    std::condition_variable _batchDone;
    std::vector<Job*> _queue;
    bool _busy = false;
};

Server::Server(ServerOptions options) : _impl(std::make_unique<Impl>(std::move(options))) {}

Server::~Server() = default;

std::string Server::Handle(std::string_view request) {
    return _impl->Handle(request);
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
