// The server on its own beside crowds that never let up: sign-ins of new names one after another, and senders of
// requests that are refused for their size or their coding, who connect again as soon as they are refused; and the
// sign-ins of a name's owner and of a new player beside the first.

#include "ServerProcess.h"
#include "Timing.h"
#include "server/Server.h"

#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <deque>
#include <functional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace vantrel::server {
namespace {

/// How long a crowd runs before the honest reads begin, so that they meet it at its height.
constexpr auto RAMP = std::chrono::seconds(1);
/// Threads that a crowd's connections share.
constexpr int CROWD_THREADS = 3;
/// A crowd stops by itself after this long, should the benchmark beside it never end.
constexpr auto CROWD_LONGEST = std::chrono::minutes(5);

/// Connections from many addresses, on threads of their own for as long as this lives, that each send a request,
/// read its reply and send the next at once: on the same connection while the server keeps it, and otherwise on a new
/// one, as soon as the server has answered or ended the last.
class ChurningCrowd {
public:
    /// The request that a member sends as its `count`th.
    using Requests = std::function<std::string(int member, std::uint64_t count)>;
    /// Told of each reply read whole, with up to `REPLY_HEAD` bytes of its body, on any of the crowd's threads.
    using Replied = std::function<void(int member, std::string_view head)>;
    static constexpr std::size_t REPLY_HEAD = 64;

    ChurningCrowd(int port, int connections, Requests requests, Replied replied = {})
        : _requests(std::move(requests)), _replied(std::move(replied)) {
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
        /// The beginning of the reply's body.
        std::string Head;
        /// The reply's length once its header is in; what is left of it is counted down.
        std::optional<std::size_t> Left;
        bool IsLast = false;
    };

    void Run(int port, int thread, int connections) {
        std::vector<Member> members;
        for (int i = thread; i < connections; i += CROWD_THREADS)
            members.push_back({.Index = i});
        std::vector<pollfd> ready(members.size());
        for (const auto end = std::chrono::steady_clock::now() + CROWD_LONGEST;
             !_isOver && std::chrono::steady_clock::now() < end;) {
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
        member.Head.clear();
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
        member.Head.append(received.substr(0, std::min(*member.Left, REPLY_HEAD - member.Head.size())));
        *member.Left -= std::min(*member.Left, received.size());
        if (*member.Left > 0)
            return;
        ++_replies;
        if (_replied)
            _replied(member.Index, member.Head);
        if (member.IsLast)
            return End(member);
        Next(member);
    }

    const Requests _requests;
    const Replied _replied;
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

/// A sign-in made as the game makes it: how long until it was answered otherwise than with 1199, how often it was told
/// to wait, how often it had no answer, and whether it got in.
struct SignedIn {
    double Seconds = 0;
    int Refusals = 0;
    int Unanswered = 0;
    bool IsIn = false;
};

/// Makes `call` from 127.0.0.`source` until it is answered otherwise than with 1199, waiting each time for as long as
/// it is told, as the game does, and a second after no answer, as after no connection.
SignedIn SignInAsTold(int port, const nlohmann::json& call, std::uint8_t source) {
    const auto end = std::chrono::steady_clock::now() + SIGN_IN_PATIENCE;
    const std::string request = PostCall(call.dump());
    SignedIn signedIn;
    signedIn.Seconds = SecondsOf([&] {
        for (;;) {
            std::string text;
            if (!Exchange(port, request, SIGN_IN_PATIENCE, &text, source)) {
                ++signedIn.Unanswered;
                if (std::chrono::steady_clock::now() > end)
                    return;
                std::this_thread::sleep_for(std::chrono::seconds(1));
                continue;
            }
            const nlohmann::json reply = nlohmann::json::parse(text);
            const nlohmann::json& error = reply.contains("Error") ? reply["Error"] : nlohmann::json::object();
            signedIn.IsIn = reply.contains("Result");
            if (error.value("Code", 0) != 1199 || std::chrono::steady_clock::now() > end)
                return;
            ++signedIn.Refusals;
            std::this_thread::sleep_for(std::chrono::seconds(error.value("RetryAfterSeconds", 1)));
        }
    });
    return signedIn;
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
            owner.push_back(SignInAsTold(server.Port(), SignInCall("Owner"), 1).Seconds);
            std::this_thread::sleep_for(SIGN_IN_PAUSE);
            newcomer.push_back(SignInAsTold(server.Port(), SignInCall(fmt::format("Newcomer {}", i)),
                                            static_cast<std::uint8_t>(2 + CROWD_ADDRESSES + i % 3))
                                   .Seconds);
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
        return std::make_unique<ChurningCrowd>(port, 1000, [&](int, std::uint64_t) { return std::string(request); });
    });
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

/// Processes that each open connections from the crowd's addresses, send half of a request on each and are killed with
/// SIGKILL before they send the rest: as many at once as asked, on a thread of their own for as long as this lives, one
/// killed and another started in its place every `LIFE` / `processes`, and no more than `MOST` in all nor for longer
/// than a crowd.
class KilledClients {
public:
    static constexpr auto LIFE = std::chrono::seconds(1);
    static constexpr int MOST = 10'000;

    KilledClients(int port, int processes, int connections, std::string request)
        : _request(std::move(request)), _thread([=, this] { Run(port, processes, connections); }) {}
    ~KilledClients() {
        _isOver = true;
        _thread.join();
    }
    KilledClients(const KilledClients&) = delete;
    KilledClients& operator=(const KilledClients&) = delete;

    std::uint64_t Killed() const { return _killed; }

private:
    void Run(int port, int processes, int connections) {
        std::deque<pid_t> alive;
        const auto kill = [&] {
            ::kill(alive.front(), SIGKILL);
            waitpid(alive.front(), nullptr, 0);
            alive.pop_front();
            ++_killed;
        };
        const auto end = std::chrono::steady_clock::now() + CROWD_LONGEST;
        for (int started = 0; !_isOver && started < MOST && std::chrono::steady_clock::now() < end; ++started) {
            if (std::cmp_equal(alive.size(), processes))
                kill();
            const pid_t child = fork();
            if (child == 0)
                Child(port, started * connections, connections);
            if (child > 0)
                alive.push_back(child);
            std::this_thread::sleep_for(LIFE / processes);
        }
        while (!alive.empty())
            kill();
    }

    /// The child's part. It was forked from a process of many threads, so it makes system calls and nothing else.
    [[noreturn]] void Child(int port, int first, int connections) const {
        close_range(3, ~0U, 0);
        const std::size_t half = _request.size() / 2;
        for (int i = 0; i < connections; ++i)
            if (const int socket = Connect(port, static_cast<std::uint8_t>(2 + (first + i) % CROWD_ADDRESSES));
                socket >= 0)
                send(socket, _request.data(), half, MSG_NOSIGNAL);
        for (;;)
            pause();
    }

    const std::string _request;
    std::atomic<bool> _isOver = false;
    std::atomic<std::uint64_t> _killed = 0;
    std::jthread _thread;
};

/// The crowds of the mix, from 250 addresses, each of which makes its call again as soon as it is answered or ended:
/// 5000 connections in all, 500 of them in processes that are killed in the middle of a request.
constexpr int MIX_SIGN_UPS = 1500;
constexpr int MIX_READS = 500;
constexpr int MIX_PURCHASES = 500;
constexpr int MIX_BODIES = 500;
constexpr int MIX_BOMBS = 500;
constexpr int MIX_IDLE = 1000;
constexpr int MIX_KILLED_PROCESSES = 10;
constexpr int MIX_KILLED_CONNECTIONS = 50;
/// The mix's accounts that read and buy, two for each purchasing member, who buys for each in turn: the bounds per
/// account let one account make 60 payments at once and one more every 5 s, and would refuse nearly every purchase of
/// a crowd of few accounts, which costs the server little. They are made from the crowd's addresses, since one address
/// makes no more than 300 accounts at once.
constexpr int MIX_BUYERS = 2 * MIX_PURCHASES;
/// Sign-ins of the owner beside it, and how long before the first the mix runs.
constexpr int SIGN_INS_BESIDE_THE_MIX = 12;
constexpr auto MIX_RAMP = std::chrono::seconds(3);

/// The owner of a name, which was claimed from 127.0.0.255, who signs in from 127.0.0.1 as the game does, beside the
/// whole mix: sign-ups of new names, balance reads, purchases, bodies past the bound of a request, gzip that would
/// inflate past it, connections that send nothing, and clients killed in the middle of a request.
void ServerSignInBesideTheMix(benchmark::State& state) try {
    const ServerProcess server;
    if (!Ask(server.Port(), SignInCall("Owner"), 255).contains("Result"))
        throw std::runtime_error("the owner's name could not be claimed");
    std::vector<std::string> tickets;
    tickets.reserve(MIX_BUYERS);
    for (int buyer = 0; buyer < MIX_BUYERS; ++buyer)
        tickets.push_back(NewTicket(server.Port(), fmt::format("buyer {}", buyer),
                                    static_cast<std::uint8_t>(2 + buyer % CROWD_ADDRESSES)));
    const std::string body = OversizedRequest();
    const std::string bomb = GzipBombRequest();
    // Each kind in a run of members, so that each comes from all 250 addresses.
    const auto requests = [&](int member, std::uint64_t count) {
        if (member < MIX_SIGN_UPS)
            return PostCall(SignInCall(fmt::format("crowd {} {}", member, count)).dump());
        member -= MIX_SIGN_UPS;
        if (member < MIX_READS)
            return BalanceRead(tickets[static_cast<std::size_t>(member) % tickets.size()]);
        member -= MIX_READS;
        if (member < MIX_PURCHASES) {
            const std::string& ticket = tickets[static_cast<std::size_t>(member + MIX_PURCHASES * (count % 2))];
            const std::string id = fmt::format("mix {} {}", member, count);
            return PostCall(nlohmann::json{{"Call", "RedeemPurchase"},
                                           {"Id", id},
                                           {"Ticket", ticket},
                                           {"Body", {{"ItemId", "iap_hc_1"}, {"TransactionId", id}}}}
                                .dump());
        }
        member -= MIX_PURCHASES;
        if (member < MIX_BODIES)
            return std::string(body);
        member -= MIX_BODIES;
        return member < MIX_BOMBS ? std::string(bomb) : std::string();
    };
    // The purchases answered, and those refused to come again later.
    std::atomic<std::uint64_t> purchases = 0;
    std::atomic<std::uint64_t> purchasesRefused = 0;
    const auto replied = [&](int member, std::string_view head) {
        if (member >= MIX_SIGN_UPS + MIX_READS && member < MIX_SIGN_UPS + MIX_READS + MIX_PURCHASES) {
            purchases += IsResult(head);
            purchasesRefused += IsRefusal(head);
        }
    };
    std::vector<double> seconds;
    int refusals = 0;
    int unanswered = 0;
    int keptOut = 0;
    for ([[maybe_unused]] auto round : state) {
        const ChurningCrowd crowd(server.Port(),
                                  MIX_SIGN_UPS + MIX_READS + MIX_PURCHASES + MIX_BODIES + MIX_BOMBS + MIX_IDLE,
                                  requests, replied);
        const KilledClients killed(server.Port(), MIX_KILLED_PROCESSES, MIX_KILLED_CONNECTIONS,
                                   PostCall(SignInCall("killed").dump()));
        std::this_thread::sleep_for(MIX_RAMP);
        const std::uint64_t replies = crowd.Replies();
        const std::uint64_t connections = crowd.Connections();
        const std::uint64_t purchasesBefore = purchases;
        const std::uint64_t purchasesRefusedBefore = purchasesRefused;
        for (int i = 0; i < SIGN_INS_BESIDE_THE_MIX; ++i) {
            const SignedIn owner = SignInAsTold(server.Port(), SignInCall("Owner"), 1);
            seconds.push_back(owner.Seconds);
            refusals += owner.Refusals;
            unanswered += owner.Unanswered;
            keptOut += !owner.IsIn;
            std::this_thread::sleep_for(SIGN_IN_PAUSE);
        }
        state.counters["crowd_replies"] = static_cast<double>(crowd.Replies() - replies);
        state.counters["crowd_connections"] = static_cast<double>(crowd.Connections() - connections);
        state.counters["crowd_purchases"] = static_cast<double>(purchases - purchasesBefore);
        state.counters["crowd_purchases_refused"] = static_cast<double>(purchasesRefused - purchasesRefusedBefore);
        state.counters["clients_killed"] = static_cast<double>(killed.Killed());
    }
    state.counters["owner_s_median"] = Median(seconds);
    state.counters["owner_s_slowest"] = std::ranges::max(seconds);
    state.counters["owner_tries"] = static_cast<double>(seconds.size());
    state.counters["owner_refusals"] = refusals;
    state.counters["owner_unanswered"] = unanswered;
    state.counters["owner_kept_out"] = keptOut;
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

BENCHMARK(ServerBesideSignInCrowd)->Arg(100)->Arg(500)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(ServerSignInBesideSignUps)->Arg(16)->Arg(50)->Arg(500)->Iterations(1)->Unit(benchmark::kSecond);
// 0: bodies past the bound of a request; 1: gzip that inflates past it.
BENCHMARK(ServerBesideReconnectingCrowd)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(ServerSignInBesideTheMix)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace vantrel::server
