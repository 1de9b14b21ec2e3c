// The server on its own beside crowds from many addresses: of large bodies, of compressed ones, of replies left unread
// and of readers of large saves, and beside a stranger who guesses a name's passphrase.

#include "ServerProcess.h"
#include "Timing.h"
#include "server/Server.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vantrel::server {
namespace {

/// How long the server has to give its memory back once a crowd has gone.
constexpr auto SETTLING = std::chrono::seconds(10);
/// A cloud save as large as the game may keep: ten documents of 512 KiB.
constexpr int SAVE_DOCUMENTS = 10;
constexpr std::size_t DOCUMENT_SIZE = 512 << 10;

/// The accounts whose cloud saves the crowds of large calls read, each by several of a crowd's callers. The bounds per
/// account would refuse a crowd of one account: an account holds at most 2 of the 4 places of the large calls, and the
/// crowd would then meet that share rather than the places in all.
constexpr int SAVERS = 8;

/// Gives `ticket`'s account the largest cloud save, and returns the read of it whole.
std::string LargeSaveRead(int port, const std::string& ticket) {
    nlohmann::json keys = nlohmann::json::array();
    for (int document = 0; document < SAVE_DOCUMENTS; ++document)
        keys.push_back(fmt::format("Save{}", document));
    // Three documents at a time, within the bound of a request.
    for (int first = 0; first < SAVE_DOCUMENTS; first += 3) {
        nlohmann::json data = nlohmann::json::object();
        for (int document = first; document < std::min(first + 3, SAVE_DOCUMENTS); ++document)
            data[keys[document].get<std::string>()] = std::string(DOCUMENT_SIZE, 'a' + document);
        const nlohmann::json reply = Ask(port, {{"Call", "UpdateUserData"},
                                                {"Id", fmt::format("save{}", first)},
                                                {"Ticket", ticket},
                                                {"Body", {{"Data", std::move(data)}}}});
        if (!reply.contains("Result"))
            throw std::runtime_error("the save was refused: " + reply.dump());
    }
    return PostCall(nlohmann::json{{"Call", "GetUserData"}, {"Ticket", ticket}, {"Body", {{"Keys", keys}}}}.dump());
}

/// The reads of the largest cloud save of each of `SAVERS` new accounts.
std::vector<std::string> LargeSaveReads(int port) {
    std::vector<std::string> reads;
    reads.reserve(SAVERS);
    for (int saver = 0; saver < SAVERS; ++saver)
        reads.push_back(LargeSaveRead(port, NewTicket(port, fmt::format("saver {}", saver))));
    return reads;
}

/// Connections from many addresses, on a thread of their own until it stops, that each send one of `requests` in turn
/// but for its last `heldBack` bytes, and then read nothing. A connection that the server ends is not opened again.
class Crowd {
public:
    Crowd(int port, int connections, std::vector<std::string> requests, std::size_t heldBack = 0, int receiveBuffer = 0)
        : _requests(std::move(requests)), _heldBack(heldBack),
          _thread([=, this] { Run(port, connections, receiveBuffer); }) {}
    ~Crowd() { Stop(); }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    /// Until the crowd has sent what it could, for at most `longest`.
    void WaitUntilSent(std::chrono::milliseconds longest) const {
        for (const auto end = std::chrono::steady_clock::now() + longest;
             !_isSent && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    /// Closes the connections, once the crowd has looked at the beginning of what each was sent.
    void Stop() {
        _isOver = true;
        if (_thread.joinable())
            _thread.join();
    }

    /// Connections that the server ended before the crowd did.
    int Ended() const { return _ended; }
    /// Of the connections, once the crowd has stopped: those that the server answered with a result, those that it
    /// refused with 1199, and those that it turned away for want of room (status 503).
    int Answered() const { return _answered; }
    int Refused() const { return _refused; }
    int TurnedAway() const { return _turnedAway; }

private:
    struct Member {
        int Socket = -1;
        const std::string* Request = nullptr;
        std::size_t Sent = 0;
    };

    void Run(int port, int connections, int receiveBuffer) {
        std::vector<Member> members;
        for (int i = 0; i < connections && !_isOver; ++i) {
            const int socket = Connect(port, static_cast<std::uint8_t>(2 + i % CROWD_ADDRESSES));
            if (socket >= 0 && receiveBuffer > 0)
                setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
            members.push_back({socket, &_requests[static_cast<std::size_t>(i) % _requests.size()]});
            Send(members.back());
        }
        while (!_isOver) {
            bool isSending = false;
            for (Member& member : members)
                isSending |= Send(member);
            _isSent = _isSent || !isSending;
            if (!isSending)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (const Member& member : members)
            if (member.Socket >= 0) {
                Look(member.Socket);
                close(member.Socket);
            }
    }

    /// Counts the reply that has begun to arrive on `socket`, unread.
    void Look(int socket) {
        std::array<char, 1024> buffer{};
        const ssize_t part = recv(socket, buffer.data(), buffer.size(), MSG_PEEK | MSG_DONTWAIT);
        const std::string_view head(buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(part, 0)));
        _turnedAway += head.starts_with("HTTP/1.1 503 ");
        if (const std::size_t end = head.find("\r\n\r\n"); end != std::string_view::npos) {
            _answered += IsResult(head.substr(end + 4));
            _refused += IsRefusal(head.substr(end + 4));
        }
    }

    /// Whether the member has more to send.
    bool Send(Member& member) {
        const std::size_t end = member.Request->size() - _heldBack;
        if (member.Socket < 0 || member.Sent == end)
            return false;
        const ssize_t part = send(member.Socket, member.Request->data() + member.Sent,
                                  std::min<std::size_t>(end - member.Sent, 1 << 16), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (part < 0 && errno != EAGAIN && errno != EINTR) {
            close(member.Socket);
            member.Socket = -1;
            ++_ended;
            return false;
        }
        member.Sent += static_cast<std::size_t>(std::max<ssize_t>(part, 0));
        return member.Sent < end;
    }

    const std::vector<std::string> _requests;
    const std::size_t _heldBack;
    std::atomic<bool> _isOver = false;
    std::atomic<bool> _isSent = false;
    std::atomic<int> _ended = 0;
    std::atomic<int> _answered = 0;
    std::atomic<int> _refused = 0;
    std::atomic<int> _turnedAway = 0;
    std::jthread _thread;
};

/// Honest reads while a crowd runs, the most that the server's memory grew meanwhile, and what it kept of that 10 s
/// after the crowd went.
void BesideCrowd(benchmark::State& state, const ServerProcess& server, const std::string& read,
                 const std::function<std::unique_ptr<Crowd>()>& gather) {
    const double before = server.ResidentMB();
    {
        const PeakMemory peak(server);
        {
            const std::unique_ptr<Crowd> crowd = gather();
            crowd->WaitUntilSent(std::chrono::seconds(5));
            HonestReads(state, server.Port(), read);
            crowd->Stop();
            state.counters["crowd_ended_by_server"] = crowd->Ended();
            state.counters["crowd_answered"] = crowd->Answered();
            state.counters["crowd_refused"] = crowd->Refused();
            state.counters["crowd_turned_away"] = crowd->TurnedAway();
        }
        state.counters["resident_growth_MB"] = peak.Most() - before;
    }
    std::this_thread::sleep_for(SETTLING);
    state.counters["resident_MB_before"] = before;
    state.counters["resident_kept_MB_10s_after"] = server.ResidentMB() - before;
}

std::string BodyCrowdRequest() {
    return PostCall(std::string(MAX_REQUEST_SIZE, ' '));
}

/// A call of 2 KB that inflates to just under the bound of a request.
std::string CompressedCrowdRequest() {
    const std::string head = R"({"Call": "GetTitleData", "Padding": ")";
    const std::string call = head + std::string(MAX_REQUEST_SIZE - 1 - head.size() - 2, ' ') + "\"}";
    uLongf size = compressBound(call.size());
    std::string compressed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(call.data()),
              call.size(), Z_BEST_COMPRESSION);
    compressed.resize(size);
    return PostCall(compressed, "Content-Encoding: deflate\r\n");
}

/// 1000 connections from 250 addresses that each send all but the last byte of a body of 2 MiB.
void ServerBesideBodyCrowd(benchmark::State& state) try {
    const ServerProcess server;
    const std::string read = BalanceRead(NewTicket(server.Port(), "honest"));
    for ([[maybe_unused]] auto round : state)
        BesideCrowd(state, server, read,
                    [&] { return std::make_unique<Crowd>(server.Port(), 1000, std::vector{BodyCrowdRequest()}, 1); });
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

/// 2000 requests from 250 addresses, of 2 KB each, that inflate to just under 2 MiB each.
void ServerBesideCompressedCrowd(benchmark::State& state) try {
    const ServerProcess server;
    const std::string read = BalanceRead(NewTicket(server.Port(), "honest"));
    for ([[maybe_unused]] auto round : state)
        BesideCrowd(state, server, read, [&] {
            return std::make_unique<Crowd>(server.Port(), 2000, std::vector{CompressedCrowdRequest()});
        });
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

/// 500 callers from 250 addresses that ask for a cloud save of 5 MiB, of the `SAVERS` accounts in turn, and never read
/// it.
void ServerBesideUnreadReplies(benchmark::State& state) try {
    const ServerProcess server;
    const std::vector<std::string> saves = LargeSaveReads(server.Port());
    const std::string read = BalanceRead(NewTicket(server.Port(), "honest"));
    for ([[maybe_unused]] auto round : state)
        BesideCrowd(state, server, read, [&] { return std::make_unique<Crowd>(server.Port(), 500, saves, 0, 4096); });
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

/// Honest reads beside 16 callers that read a cloud save of 5 MiB over and over: two for each of the `SAVERS` accounts,
/// as many as an account's share of the large calls, and each from an address of its own, so that no share but that
/// of the places in all holds them back.
void ServerBesideLargeReaders(benchmark::State& state) try {
    const ServerProcess server;
    const std::vector<std::string> saves = LargeSaveReads(server.Port());
    const std::string read = BalanceRead(NewTicket(server.Port(), "honest"));
    for ([[maybe_unused]] auto round : state) {
        std::atomic<int> reads = 0;
        std::atomic<int> refused = 0;
        {
            std::vector<std::jthread> readers;
            readers.reserve(2 * SAVERS);
            for (int i = 0; i < 2 * SAVERS; ++i)
                readers.emplace_back([&, i](std::stop_token stop) {
                    const std::string& save = saves[static_cast<std::size_t>(i / 2)];
                    const auto address = static_cast<std::uint8_t>(2 + i);
                    std::string reply;
                    while (!stop.stop_requested())
                        if (Exchange(server.Port(), save, std::chrono::seconds(10), &reply, address)) {
                            ++reads;
                            refused += IsRefusal(reply);
                        }
                });
            HonestReads(state, server.Port(), read);
        }
        state.counters["large_reads"] = reads.load();
        state.counters["large_reads_refused"] = refused.load();
    }
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

/// The address space that the server may take beyond its size at rest: a quarter of the 1 GiB within which it ended
/// now and then, when an allocation failed where Asio could not end a coroutine cleanly.
constexpr rlim_t MORE_ADDRESS_SPACE = rlim_t{256} << 20;

/// Whether the server lives and answers after a body crowd and a compressed one, with no more address space than it
/// had at rest and `MORE_ADDRESS_SPACE`.
void ServerCrowdsWithinAddressSpace(benchmark::State& state) try {
    ServerProcess server;
    const std::string read = BalanceRead(NewTicket(server.Port(), "honest"));
    std::ifstream status(fmt::format("/proc/{}/status", server.Id()));
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmSize:")
            status >> kilobytes;
    const auto bytes = static_cast<rlim_t>(kilobytes * 1024) + MORE_ADDRESS_SPACE;
    const rlimit limit{.rlim_cur = bytes, .rlim_max = bytes};
    if (prlimit(server.Id(), RLIMIT_AS, &limit, nullptr) != 0)
        throw std::runtime_error("the server's address space could not be limited");
    for ([[maybe_unused]] auto round : state) {
        for (const std::string& request : {BodyCrowdRequest(), CompressedCrowdRequest()}) {
            const Crowd crowd(server.Port(), 2000, {request}, request.size() > 1 << 20 ? 1 : 0);
            crowd.WaitUntilSent(std::chrono::seconds(10));
            std::this_thread::sleep_for(std::chrono::seconds(2));
        }
        std::string reply;
        state.counters["answers_after"] = Exchange(server.Port(), read, std::chrono::seconds(10), &reply).has_value() &&
                                          reply.find("HardCurrency") != std::string::npos;
        state.counters["lives_after"] = !server.HasEnded();
    }
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

/// Sign-ins by the owner of a name, each after a pause, while a stranger guesses its passphrase as often as the server
/// lets it. Both follow `RetryAfterSeconds`, as the game does.
constexpr int OWNER_SIGN_INS = 10;
constexpr auto OWNER_PAUSE = std::chrono::milliseconds(2500);

/// Signs in under "Owner" until the server checks the passphrase, or `isOver`; the seconds that took.
double SignInUntilChecked(int port, const std::string& ticket, const std::string& passphrase,
                          const std::atomic<bool>& isOver) {
    const nlohmann::json call = {{"Call", "SignIn"},
                                 {"Ticket", ticket},
                                 {"Body", {{"Provider", "Apple"}, {"Name", "Owner"}, {"Passphrase", passphrase}}}};
    return SecondsOf([&] {
        for (;;) {
            const nlohmann::json reply = Ask(port, call);
            const int wait = reply.contains("Error") ? reply["Error"].value("RetryAfterSeconds", 0) : 0;
            if (wait == 0 || isOver)
                return;
            std::this_thread::sleep_for(std::chrono::seconds(wait));
        }
    });
}

void ServerOwnerSignInBesideAGuessingStranger(benchmark::State& state) try {
    const ServerProcess server;
    const std::string owner = NewTicket(server.Port(), "owner's device");
    const std::string stranger = NewTicket(server.Port(), "stranger's device");
    const std::atomic<bool> never = false;
    SignInUntilChecked(server.Port(), owner, "the owner's own", never);
    std::vector<double> waits;
    for ([[maybe_unused]] auto round : state) {
        std::atomic<bool> isOver = false;
        std::jthread guessing([&] {
            for (int guess = 0; !isOver; ++guess)
                SignInUntilChecked(server.Port(), stranger, fmt::format("guess {}", guess), isOver);
        });
        for (int i = 0; i < OWNER_SIGN_INS; ++i) {
            std::this_thread::sleep_for(OWNER_PAUSE);
            waits.push_back(SignInUntilChecked(server.Port(), owner, "the owner's own", never));
        }
        isOver = true;
    }
    state.counters["owner_s_median"] = Median(waits);
    state.counters["owner_s_slowest"] = std::ranges::max(waits);
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

BENCHMARK(ServerBesideBodyCrowd)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(ServerBesideCompressedCrowd)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(ServerBesideUnreadReplies)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(ServerBesideLargeReaders)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(ServerCrowdsWithinAddressSpace)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(ServerOwnerSignInBesideAGuessingStranger)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace vantrel::server
