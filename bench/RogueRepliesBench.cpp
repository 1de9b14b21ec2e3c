// The game's memory beside a backend that answers every call with a reply far longer than any real one, with one that
// inflates far beyond it, or with header fields that never end.

#include "ChildProcess.h"
#include "engine/core/Files.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

namespace vantrel {
namespace {

constexpr std::size_t MB = 1'000'000;
constexpr std::size_t MIB = 1 << 20;
/// Of the game's own time; the first call, its login, is made as it starts.
constexpr int PLAYED_SECONDS = 10;

/// A reply that reads as JSON whole, so that nothing refuses it before it has all been taken: the opening, `length`
/// bytes of padding in all, and the end.
struct Padded {
    std::string Opening = R"({"Result": {"Padding": ")";
    std::string End = R"("}})";
    std::size_t Length = 0;
};

/// Writes the padding to `write` a mebibyte at a time, and stops where `write` fails.
void WritePadding(const Padded& reply, const std::function<bool(std::string_view)>& write) {
    const std::string block(MIB, ' ');
    if (!write(reply.Opening))
        return;
    for (std::size_t left = reply.Length; left > 0;) {
        const std::size_t part = std::min(left, block.size());
        if (!write({block.data(), part}))
            return;
        left -= part;
    }
    write(reply.End);
}

std::string Gzip(const Padded& reply) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    std::string packed;
    std::string buffer(MIB, '\0');
    const auto pack = [&](std::string_view text, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
        stream.avail_in = static_cast<uInt>(text.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, flush);
            packed.append(buffer.data(), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    };
    Padded opened = reply;
    opened.End.clear();
    WritePadding(opened, [&](std::string_view text) {
        pack(text, Z_NO_FLUSH);
        return true;
    });
    pack(reply.End, Z_FINISH);
    deflateEnd(&stream);
    return packed;
}

bool SendAll(int socket, std::string_view text) {
    while (!text.empty()) {
        const ssize_t part = send(socket, text.data(), text.size(), MSG_NOSIGNAL);
        if (part <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(part));
    }
    return true;
}

/// Listens on 127.0.0.1, and answers each request that it is sent by `answer`, on a connection that it then closes.
class RogueBackend {
public:
    explicit RogueBackend(std::function<void(int socket)> answer) : _answer(std::move(answer)) {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_listener, 8) != 0 ||
            getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        _port = ntohs(address.sin_port);
        _thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
    }

    ~RogueBackend() {
        _thread.request_stop();
        _thread.join();
        close(_listener);
    }

    RogueBackend(const RogueBackend&) = delete;
    RogueBackend& operator=(const RogueBackend&) = delete;

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", _port); }

private:
    void Serve(const std::stop_token& stop) {
        pollfd waiting{.fd = _listener, .events = POLLIN};
        while (!stop.stop_requested()) {
            if (poll(&waiting, 1, 50) <= 0)
                continue;
            const int client = accept(_listener, nullptr, nullptr);
            if (client < 0)
                continue;
            // The request is not read: whatever it asks, the answer is the same.
            char request[65536];
            if (recv(client, request, sizeof request, 0) > 0)
                _answer(client);
            shutdown(client, SHUT_WR);
            close(client);
        }
    }

    const std::function<void(int socket)> _answer;
    int _listener = -1;
    int _port = 0;
    std::jthread _thread;
};

/// The most memory that `vantrel-drive` has held, in MB, while it played for a while beside that backend.
double PeakOfTheGameBeside(const RogueBackend& backend) {
    const TemporaryFolder folder;
    const std::string script = folder.Path() + "/play.txt";
    WriteFile(script, fmt::format("wait {}\n", PLAYED_SECONDS));
    ChildProcess game({VANTREL_DRIVE_PROGRAM, "--data", folder.Path() + "/data", "--backend", backend.Url(), script},
                      ChildProcess::Environment({}));
    double peak = 0;
    // Sampled to its end, which a failed allocation may bring early.
    for (ChildProcess::Memory memory; !game.HasEnded(); std::this_thread::sleep_for(std::chrono::milliseconds(20)))
        if ((memory = game.ReadMemory()).Peak > 0)
            peak = std::max(peak, memory.Peak);
    return peak;
}

void GameBesideRogueReplies(benchmark::State& state) try {
    const RogueBackend refusing(
        [](int socket) { SendAll(socket, "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n"); });
    const auto longReply = [](std::size_t length) {
        return [length](int socket) {
            // Without a length, as a reply that runs on until its connection ends.
            if (SendAll(socket, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n"))
                WritePadding({.Length = length}, [socket](std::string_view text) { return SendAll(socket, text); });
        };
    };
    const auto bomb = [](std::size_t inflated) {
        return [packed = Gzip({.Length = inflated})](int socket) {
            SendAll(socket,
                    fmt::format("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Encoding: gzip\r\n"
                                "Content-Length: {}\r\n\r\n",
                                packed.size()) +
                        packed);
        };
    };
    const auto endlessFields = [](int socket) {
        std::string fields;
        for (int i = 0; i < 1000; ++i)
            fields += "X-Padding: " + std::string(1000, 'a') + "\r\n";
        for (bool isSent = SendAll(socket, "HTTP/1.1 200 OK\r\n"); isSent;)
            isSent = SendAll(socket, fields);
    };
    const std::vector<std::pair<std::string, std::function<void(int)>>> rogues = {
        {"reply_200MB", longReply(200 * MB)}, {"reply_500MB", longReply(500 * MB)}, {"gzip_512MiB", bomb(512 * MIB)},
        {"gzip_2GiB", bomb(2048 * MIB)},      {"endless_fields", endlessFields},
    };
    for ([[maybe_unused]] auto round : state) {
        const double before = PeakOfTheGameBeside(refusing);
        state.counters["peak_MB_refused"] = before;
        for (const auto& [name, answer] : rogues)
            state.counters["growth_MB_" + name] = PeakOfTheGameBeside(RogueBackend(answer)) - before;
    }
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

BENCHMARK(GameBesideRogueReplies)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace vantrel
