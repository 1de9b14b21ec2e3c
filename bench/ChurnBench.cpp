// The server on its own beside crowds that never let up: sign-ins of new names one after another, and senders of
// requests that are refused for their size or their coding, who connect again as soon as they are refused; and the
// sign-ins of a name's owner and of a new player beside the first.

#include "ServerProcess.h"
#include "Timing.h"
#include "server/Server.h"

#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace vantrel::server {
namespace {

/// How long a crowd runs before the honest reads begin, so that they meet it at its height.
constexpr auto RAMP = std::chrono::seconds(1);
/// Threads that a crowd's connections share.
constexpr int CROWD_THREADS = 3;

/// Connections from many addresses, on threads of their own for as long as this lives, that each send a request,
/// read its reply and send the next at once: on the same connection while the server keeps it, and otherwise on a new
/// one, as soon as the server has answered or ended the last.
class ChurningCrowd {
public:
    /// The request that a member sends as its `count`th.
    using Requests = std::function<std::string(int member, std::uint64_t count)>;

    ChurningCrowd(int port, int connections, Requests requests) : _requests(std::move(requests)) {
        for (int thread = 0; thread < CROWD_THREADS; ++thread)
            _threads.emplace_back([=, this] { Run(port, thread, connections); });
    }
    ~ChurningCrowd() {
        _isOver = true;
        _threads.clear();
    }
    ChurningCrowd(const ChurningCrowd&) = delete;
    ChurningCrowd& operator=(const ChurningCrowd&) = delete;

    /// Replies read whole, and connections made, so far.
    std::uint64_t Replies() const { return _replies; }
    std::uint64_t Connections() const { return _connections; }

private:
    struct Member {
        int Index = 0;
        int Socket = -1;
        std::uint64_t Count = 0;
        std::string Request;
        std::size_t Sent = 0;
        std::string Header;
        /// The reply's length once its header is in; what is left of it is counted down.
        std::optional<std::size_t> Left;
        bool IsLast = false;
    };

    void Run(int port, int thread, int connections) {
        std::vector<Member> members;
        for (int i = thread; i < connections; i += CROWD_THREADS)
            members.push_back({.Index = i});
        std::vector<pollfd> ready(members.size());
        while (!_isOver) {
            for (std::size_t i = 0; i < members.size(); ++i) {
                Member& member = members[i];
                if (member.Socket < 0)
                    Open(port, member);
                const bool isSending = member.Sent < member.Request.size();
                ready[i] = {.fd = member.Socket, .events = static_cast<short>(POLLIN | (isSending ? POLLOUT : 0))};
            }
            if (poll(ready.data(), ready.size(), 10) <= 0)
                continue;
            for (std::size_t i = 0; i < members.size(); ++i)
                if (ready[i].revents != 0)
                    Serve(members[i], ready[i].revents);
        }
        for (const Member& member : members)
            if (member.Socket >= 0)
                close(member.Socket);
    }

    void Open(int port, Member& member) {
        member.Socket = Connect(port, static_cast<std::uint8_t>(2 + member.Index % CROWD_ADDRESSES), false);
        ++_connections;
        Next(member);
    }

    void Next(Member& member) {
        member.Request = _requests(member.Index, member.Count++);
        member.Sent = 0;
        member.Header.clear();
        member.Left.reset();
    }

    void End(Member& member) {
        close(member.Socket);
        member.Socket = -1;
    }

    void Serve(Member& member, short events) {
        if ((events & POLLOUT) != 0 && member.Sent < member.Request.size()) {
            const ssize_t part = send(member.Socket, member.Request.data() + member.Sent,
                                      member.Request.size() - member.Sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (part < 0 && errno != EAGAIN && errno != EINTR)
                return End(member);
            member.Sent += static_cast<std::size_t>(std::max<ssize_t>(part, 0));
        }
        if ((events & (POLLIN | POLLHUP | POLLERR)) == 0)
            return;
        std::array<char, 1 << 16> buffer{};
        const ssize_t part = recv(member.Socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (part < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (part <= 0)
            return End(member);
        std::string_view received(buffer.data(), static_cast<std::size_t>(part));
        if (!member.Left) {
            member.Header.append(received);
            const std::size_t end = member.Header.find("\r\n\r\n");
            if (end == std::string::npos)
                return;
            const std::size_t length = member.Header.find("Content-Length: ");
            const std::size_t body = length < end ? std::stoul(member.Header.substr(length + 16)) : 0;
            member.IsLast = member.Header.find("Connection: close") < end;
            received = std::string_view(member.Header).substr(end + 4);
            member.Left = body;
        }
        *member.Left -= std::min(*member.Left, received.size());
        if (*member.Left > 0)
            return;
        ++_replies;
        if (member.IsLast)
            return End(member);
        Next(member);
    }

    const Requests _requests;
    std::atomic<bool> _isOver = false;
    std::atomic<std::uint64_t> _replies = 0;
    std::atomic<std::uint64_t> _connections = 0;
    std::vector<std::jthread> _threads;
};

/// Honest reads on new connections once the crowd that `gather` makes is at its height.
void BesideChurn(benchmark::State& state, const std::function<std::unique_ptr<ChurningCrowd>(int port)>& gather) {
    const ServerProcess server;
    const std::string read = BalanceRead(NewTicket(server.Port(), "honest"));
    for ([[maybe_unused]] auto round : state) {
        const std::unique_ptr<ChurningCrowd> crowd = gather(server.Port());
        std::this_thread::sleep_for(RAMP);
        const std::uint64_t replies = crowd->Replies();
        const std::uint64_t connections = crowd->Connections();
        HonestReads(state, server.Port(), read);
        state.counters["crowd_replies"] = static_cast<double>(crowd->Replies() - replies);
        state.counters["crowd_connections"] = static_cast<double>(crowd->Connections() - connections);
    }
}

/// Connections that each sign in one new name after another, as fast as they are answered.
void ServerBesideSignInCrowd(benchmark::State& state) try {
    const int connections = static_cast<int>(state.range(0));
    BesideChurn(state, [&](int port) {
        return std::make_unique<ChurningCrowd>(port, connections, [](int member, std::uint64_t count) {
            return PostCall(nlohmann::json{{"Call", "SignIn"},
                                           {"Body",
                                            {{"Provider", "Facebook"},
                                             {"Name", fmt::format("crowd {} {}", member, count)},
                                             {"Passphrase", "whatever"}}}}
                                .dump());
        });
    });
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

/// Sign-ins beside a crowd of sign-ups: by the owner of a name, and by a new player who claims one, each a few times.
constexpr int SIGN_INS_BESIDE_SIGN_UPS = 6;
constexpr auto SIGN_IN_PAUSE = std::chrono::seconds(1);
/// How long a sign-in goes on following `RetryAfterSeconds` before it counts as kept out.
constexpr auto SIGN_IN_PATIENCE = std::chrono::seconds(30);

/// Makes `call` from 127.0.0.`source` until it is answered otherwise than with 1199, waiting each time for as long as
/// it is told, as the game does; the seconds until then.
double SignInAsTold(int port, const nlohmann::json& call, std::uint8_t source) {
    const auto end = std::chrono::steady_clock::now() + SIGN_IN_PATIENCE;
    return SecondsOf([&] {
        for (;;) {
            const nlohmann::json reply = Ask(port, call, source);
            const nlohmann::json& error = reply.contains("Error") ? reply["Error"] : nlohmann::json::object();
            if (error.value("Code", 0) != 1199 || std::chrono::steady_clock::now() > end)
                return;
            std::this_thread::sleep_for(std::chrono::seconds(error.value("RetryAfterSeconds", 1)));
        }
    });
}

nlohmann::json SignInCall(const std::string& name) {
    return {{"Call", "SignIn"}, {"Body", {{"Provider", "Facebook"}, {"Name", name}, {"Passphrase", "whatever"}}}};
}

/// The owner of a name, from 127.0.0.1, and new players, from the three addresses after the crowd's, who sign in as
/// the game does, beside connections from up to 250 other addresses that each sign up one new name after another, as
/// soon as each is answered.
void ServerSignInBesideSignUps(benchmark::State& state) try {
    const int connections = static_cast<int>(state.range(0));
    const ServerProcess server;
    if (!Ask(server.Port(), SignInCall("Owner")).contains("Result"))
        throw std::runtime_error("the owner's name could not be claimed");
    std::vector<double> owner;
    std::vector<double> newcomer;
    for ([[maybe_unused]] auto round : state) {
        const ChurningCrowd crowd(server.Port(), connections, [](int member, std::uint64_t count) {
            return PostCall(SignInCall(fmt::format("crowd {} {}", member, count)).dump());
        });
        std::this_thread::sleep_for(RAMP);
        for (int i = 0; i < SIGN_INS_BESIDE_SIGN_UPS; ++i) {
            owner.push_back(SignInAsTold(server.Port(), SignInCall("Owner"), 1));
            std::this_thread::sleep_for(SIGN_IN_PAUSE);
            newcomer.push_back(SignInAsTold(server.Port(), SignInCall(fmt::format("Newcomer {}", i)),
                                            static_cast<std::uint8_t>(2 + CROWD_ADDRESSES + i % 3)));
            std::this_thread::sleep_for(SIGN_IN_PAUSE);
        }
    }
    state.counters["owner_s_median"] = Median(owner);
    state.counters["owner_s_slowest"] = std::ranges::max(owner);
    state.counters["newcomer_s_median"] = Median(newcomer);
    state.counters["newcomer_s_slowest"] = std::ranges::max(newcomer);
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

/// A call whose body passes the bound of a request.
std::string OversizedRequest() {
    return PostCall(std::string(MAX_REQUEST_SIZE + 1, ' '));
}

/// 256 KiB of gzip that would inflate to 256 MiB.
std::string GzipBombRequest() {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib could not be started");
    const std::string spaces(1 << 20, ' ');
    std::string compressed;
    std::array<char, 1 << 16> out{};
    for (int megabyte = 0; megabyte < 256; ++megabyte) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(spaces.data()));
        stream.avail_in = static_cast<uInt>(spaces.size());
        const int flush = megabyte == 255 ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            compressed.append(out.data(), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return PostCall(compressed, "Content-Encoding: gzip\r\n");
}

/// 1000 connections that each send a request that is refused, and connect again as soon as it is.
void ServerBesideReconnectingCrowd(benchmark::State& state) try {
    const std::string request = state.range(0) == 0 ? OversizedRequest() : GzipBombRequest();
    BesideChurn(state, [&](int port) {
        return std::make_unique<ChurningCrowd>(port, 1000, [&](int, std::uint64_t) { return request; });
    });
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

BENCHMARK(ServerBesideSignInCrowd)->Arg(100)->Arg(500)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(ServerSignInBesideSignUps)->Arg(16)->Arg(50)->Arg(500)->Iterations(1)->Unit(benchmark::kSecond);
// 0: bodies past the bound of a request; 1: gzip that inflates past it.
BENCHMARK(ServerBesideReconnectingCrowd)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace vantrel::server
