#include "platform/backend/BackendTransport.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/host/SaveWarning.h"
#include "engine/prefs/Preferences.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/HttpConnection.h"
#include "server/Server.h"
#include "server/core/Database.h"

#include <fmt/format.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vantrel {
namespace {

using SteadyClock = std::chrono::steady_clock;

static_assert(std::string_view(server::NO_ROOM_MESSAGE) == NO_ROOM_MESSAGE);

/// SQLite's own length of log: 4 MiB.
constexpr int EMBEDDED_LOG_PAGES = 1000;

/// Blocks until it has the reply to a request, and never throws.
using Exchange = std::function<std::string(const std::string& request)>;

class LockstepTransport final : public BackendTransport {
public:
    explicit LockstepTransport(Exchange exchange) : _exchange(std::move(exchange)) {}

    void Send(std::string request, ReplyHandler onReply) override {
        App().Post([reply = _exchange(request), onReply = std::move(onReply)] { onReply(reply); });
    }

private:
    Exchange _exchange;
};

class BackgroundTransport final : public BackendTransport {
public:
    /// A request that has stood in line for longer than `patience` fails unsent.
    BackgroundTransport(Exchange exchange, SteadyClock::duration patience)
        : _exchange(std::move(exchange)), _patience(patience),
          _worker([this, &app = App()](const std::stop_token& stop) { Work(app, stop); }) {}

    void Send(std::string request, ReplyHandler onReply) override {
        _handlers->push_back(std::move(onReply));
        const std::scoped_lock lock(_mutex);
        _requests.push_back({std::move(request), SteadyClock::now()});
        _requestAdded.notify_one();
    }

private:
    struct Request {
        std::string Text;
        SteadyClock::time_point Since;
    };

    void Work(Application& app, const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (_requestAdded.wait(lock, stop, [&] { return !_requests.empty(); })) {
            const Request request = std::move(_requests.front());
            _requests.pop_front();
            lock.unlock();
            std::string reply = SteadyClock::now() - request.Since > _patience
                                    ? ConnectionErrorReply("The backend is not keeping up")
                                    : _exchange(request.Text);
            app.Post([waiting = std::weak_ptr(_handlers), reply = std::move(reply)] {
                if (const auto handlers = waiting.lock()) {
                    const ReplyHandler onReply = std::move(handlers->front());
                    handlers->pop_front();
                    onReply(reply);
                }
            });
            lock.lock();
        }
    }

    const Exchange _exchange;
    const SteadyClock::duration _patience;
    /// In the order of the requests. They hold game objects, so they never leave the frame's thread.
    const std::shared_ptr<std::deque<ReplyHandler>> _handlers = std::make_shared<std::deque<ReplyHandler>>();

    std::mutex _mutex;
    std::condition_variable_any _requestAdded;
    std::deque<Request> _requests;
    std::jthread _worker;
};

/// An embedded backend's transport. It shows the banner while the backend finds no room on its disk, and meanwhile has
/// the backend try a write every two seconds of frames, so that the banner goes within moments of there being room
/// again, even while the game sends nothing that writes.
class EmbeddedTransport final : public BackendTransport, public Object {
public:
    EmbeddedTransport(std::unique_ptr<BackendTransport> transport, std::shared_ptr<server::Server> backend)
        : _transport(std::move(transport)), _backend(std::move(backend)) {
        App().On(Phase::Update).Add(this, &EmbeddedTransport::CheckRoom);
    }

    void Send(std::string request, ReplyHandler onReply) override {
        _transport->Send(std::move(request), std::move(onReply));
    }

private:
    void CheckRoom() {
        const bool canWrite = _backend->CanWrite();
        if (canWrite != _couldWrite) {
            _couldWrite = canWrite;
            _framesWithoutRoom = 0;
            SaveWarning::Instance().Report("backend", !canWrite);
        } else if (!canWrite && ++_framesWithoutRoom % Preferences::RETRY_FRAMES == 0) {
            _backend->CheckRoom();
        }
    }

    const std::unique_ptr<BackendTransport> _transport;
    const std::shared_ptr<server::Server> _backend;
    bool _couldWrite = true;
    int _framesWithoutRoom = 0;
};

std::unique_ptr<BackendTransport> MakeTransport(Exchange exchange, TransportMode mode, SteadyClock::duration patience) {
    if (mode == TransportMode::Lockstep)
        return std::make_unique<LockstepTransport>(std::move(exchange));
    return std::make_unique<BackgroundTransport>(std::move(exchange), patience);
}

/// A device that remembers an account has played on this backend before, so a backend without that account, or
/// without a database at all, has lost the player's gems. A fresh one would be made in its place.
bool HoldsAccount(const std::filesystem::path& file, std::string_view account) {
    std::error_code absent;
    return std::filesystem::exists(file, absent) &&
           server::Database(file).Int("SELECT count(*) FROM players WHERE public_id = ?", account) > 0;
}

/// Why the game does not start on the backend in `folder`: a fresh one would silently take the player's gems and
/// purchases. Only damage is a reason to start a new game; a full or locked folder needs only to be mended.
Error Unusable(const std::string& folder, const server::UnusableDatabaseError& error) {
    using enum server::UnusableDatabaseError::Cause;
    switch (error.Why) {
    case Damage:
        return Error(fmt::format("The gems and purchases in {} cannot be used ({}), and were left as they are. Put "
                                 "back a copy of that folder, or move the whole data folder away to start a new game.",
                                 folder, error.Reason));
    case NoRoom:
        return Error(fmt::format("The gems and purchases in {} cannot be opened, since {}. They were left as they "
                                 "are: make room on that disk and start the game again.",
                                 folder, error.Reason));
    case Failure: break;
    }
    return Error(fmt::format("The gems and purchases in {} cannot be opened ({}), and were left as they are. Check "
                             "that the folder can be read and written, and start the game again.",
                             folder, error.Reason));
}

} // namespace

std::shared_ptr<server::Server> OpenEmbeddedBackend(const std::string& folder, std::string_view account) {
    try {
        if (!folder.empty()) {
            const std::filesystem::path file = std::filesystem::path(folder) / server::DATABASE_FILE;
            if (!account.empty() && !HoldsAccount(file, account))
                throw Error(fmt::format("The gems and purchases of this saved game are not in {}: it does not hold "
                                        "the game's account. Put back a copy of that folder, or move the whole data "
                                        "folder away to start a new game.",
                                        folder));
        }
        // The server checks its database whole as it starts, and refuses a damaged one.
        return std::make_shared<server::Server>(server::ServerOptions{
            .ConfigFile = App().AssetPath("backend.json"),
            .DataFolder = folder,
            .Clock = [clock = App().SharedClock()] { return clock->UtcNow().ToUnixMilliseconds(); },
            // Beside a database of a few MiB, a log as long as a server's would take most of the game's room.
            .LogPages = EMBEDDED_LOG_PAGES,
        });
    } catch (const server::UnusableDatabaseError& error) {
        // Its own advice, to move the database away, would leave the device's account behind.
        throw Unusable(folder, error);
    } catch (const server::DatabaseError& error) {
        using enum server::UnusableDatabaseError::Cause;
        if (error.Why == server::DatabaseError::Cause::NoRoom)
            throw Unusable(folder, {error.what(), server::NoRoomReason(folder), NoRoom});
        throw Unusable(
            folder, {error.what(), error.what(), error.Why == server::DatabaseError::Cause::Damage ? Damage : Failure});
    }
}

std::unique_ptr<BackendTransport> MakeEmbeddedTransport(std::shared_ptr<server::Server> backend, TransportMode mode) {
    const auto exchange = [backend](const std::string& request) { return backend->Handle(request); };
    return std::make_unique<EmbeddedTransport>(MakeTransport(exchange, mode, SteadyClock::duration::max()),
                                               std::move(backend));
}

std::unique_ptr<BackendTransport> MakeHttpTransport(const std::string& url, TransportMode mode) {
    const auto exchange = [connection = std::make_shared<HttpConnection>(url)](const std::string& request) {
        return connection->Exchange(request);
    };
    // Behind a server that hangs, a purchase must not go out long after the player was told that it failed.
    return MakeTransport(exchange, mode, std::chrono::seconds(7));
}

std::string ConnectionErrorReply(std::string_view message) {
    const Json error =
        Json::Object({{"Code", static_cast<int>(BackendErrorCode::ConnectionError)}, {"Message", message}});
    return Json::Object({{"Error", error}}).Dump();
}

} // namespace vantrel
