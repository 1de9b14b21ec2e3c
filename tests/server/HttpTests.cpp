// The HTTP front, as clients on loopback that misbehave see it.

#include "server/ServerTest.h"
#include "server/http/HttpListener.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace vantrel::server {
namespace {

using namespace std::chrono_literals;

/// A client's end of one connection to the listener.
class Client {
public:
    /// Until `Connect`, when `connects` is false, it holds only a socket.
    explicit Client(int port, bool connects = true) : _port(port), _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        if (connects)
            Connect();
    }
    ~Client() { close(_socket); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    void Connect() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(_port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }

    /// Sends as much of `data` as the server takes before it answers or closes; returns how much that was.
    std::size_t Send(std::string_view data) {
        std::size_t sent = 0;
        while (sent < data.size() && !_isAnswered) {
            pollfd ready{.fd = _socket, .events = POLLIN | POLLOUT, .revents = 0};
            if (poll(&ready, 1, 30'000) <= 0 || (ready.revents & (POLLIN | POLLERR | POLLHUP)) != 0) {
                _isAnswered = true;
                break;
            }
            const ssize_t part = send(_socket, data.data() + sent, std::min<std::size_t>(data.size() - sent, 1 << 16),
                                      MSG_NOSIGNAL | MSG_DONTWAIT);
            if (part < 0 && errno != EAGAIN && errno != EINTR)
                break;
            sent += std::max<ssize_t>(part, 0);
        }
        return sent;
    }

    /// Sends all of `data`, whatever the server answers, until the server ends the connection or takes nothing for
    /// 10 s; returns how much it took.
    std::size_t SendRegardless(std::string_view data) {
        const timeval patience{.tv_sec = 10, .tv_usec = 0};
        setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        std::size_t sent = 0;
        for (ssize_t part = 0; sent < data.size() && part >= 0; sent += std::max<ssize_t>(part, 0))
            part = send(_socket, data.data() + sent, std::min<std::size_t>(data.size() - sent, 1 << 16), MSG_NOSIGNAL);
        return sent;
    }

    /// One whole response, or what came of it before the server closed or went quiet for `quiet`.
    std::string Reply(std::chrono::milliseconds quiet = 30s) {
        std::string received;
        std::array<char, 4096> buffer{};
        for (std::size_t end = std::string::npos;;) {
            if (const std::size_t headers = received.find("\r\n\r\n");
                end == std::string::npos && headers != std::string::npos) {
                const std::size_t length = received.find("Content-Length: ");
                end = headers + 4 + (length < headers ? std::stoul(received.substr(length + 16)) : 0);
            }
            if (received.size() >= end)
                return received;
            pollfd ready{.fd = _socket, .events = POLLIN, .revents = 0};
            if (poll(&ready, 1, static_cast<int>(quiet.count())) <= 0)
                return received;
            const ssize_t part = recv(_socket, buffer.data(), buffer.size(), 0);
            if (part <= 0)
                return received;
            received.append(buffer.data(), static_cast<std::size_t>(part));
        }
    }

    /// All that comes until the server closes the connection; nothing when it is still open after `quiet`.
    std::optional<std::string> UntilClosed(std::chrono::milliseconds quiet = 10s) {
        std::string received;
        std::array<char, 4096> buffer{};
        for (;;) {
            pollfd ready{.fd = _socket, .events = POLLIN, .revents = 0};
            if (poll(&ready, 1, static_cast<int>(quiet.count())) <= 0)
                return std::nullopt;
            const ssize_t part = recv(_socket, buffer.data(), buffer.size(), 0);
            if (part <= 0)
                return received;
            received.append(buffer.data(), static_cast<std::size_t>(part));
        }
    }

    /// Whether the server has closed this end, or answered; waits for neither.
    bool IsClosedOrAnswered() {
        pollfd ready{.fd = _socket, .events = POLLIN, .revents = 0};
        return poll(&ready, 1, 0) > 0;
    }

private:
    const int _port;
    const int _socket;
    bool _isAnswered = false;
};

std::string Post(std::string_view body, std::string_view moreHeaders = "") {
    return fmt::format("POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n{}"
                       "Content-Length: {}\r\n\r\n{}",
                       moreHeaders, body.size(), body);
}

/// A call with the header fields given and without a length, which the body follows as it stands.
std::string Framed(std::string_view fields, std::string_view body, std::string_view version = "1.1") {
    return fmt::format("POST /call HTTP/{}\r\nHost: 127.0.0.1\r\n{}\r\n{}", version, fields, body);
}

std::string Chunked(std::string_view body) {
    return fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", body.size(), body);
}

/// A login that makes an account, so that the database shows whether it was run.
std::string NewAccount(std::string_view device) {
    return Json{{"Call", "LoginWithCustomID"}, {"Body", {{"CustomId", device}, {"CreateAccount", true}}}}.dump();
}

/// A gzip stream of `zeros` zero bytes, compressed as tightly as it can be, and then `stored` more that are not
/// compressed at all.
std::string Gzip(std::size_t zeros, std::size_t stored) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY), Z_OK);
    std::string out;
    std::vector<Bytef> input(1 << 20, 0);
    std::array<Bytef, 1 << 16> buffer{};
    const auto drain = [&](const auto& step) {
        do {
            stream.next_out = buffer.data();
            stream.avail_out = buffer.size();
            step();
            out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    };
    const auto feed = [&](std::size_t size, int flush) {
        for (std::size_t part = 0; size > 0; size -= part) {
            part = std::min(size, input.size());
            stream.next_in = input.data();
            stream.avail_in = static_cast<uInt>(part);
            drain([&] { deflate(&stream, part == size ? flush : Z_NO_FLUSH); });
        }
    };
    feed(zeros, Z_BLOCK);
    drain([&] { deflateParams(&stream, 0, Z_DEFAULT_STRATEGY); });
    feed(stored, Z_FINISH);
    deflateEnd(&stream);
    return out;
}

using Http = ServerTest;

TEST_F(Http, ARequestThatTricklesInIsCutOffAtItsDeadlineAndOthersAreServed) {
    const HttpListener listener(*Backend, "127.0.0.1", 0, 500ms);
    std::vector<std::unique_ptr<Client>> tricklers;
    for (int i = 0; i < 4; ++i) {
        tricklers.push_back(std::make_unique<Client>(listener.Port()));
        tricklers.back()->Send("POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: ");
    }
    // Each byte comes well within the library's wait for one, but the request would never end.
    std::size_t open = tricklers.size();
    for (int tick = 0; tick < 300 && open > 0; ++tick) {
        std::this_thread::sleep_for(100ms);
        open = std::ranges::count_if(
            tricklers, [](auto& client) { return !client->IsClosedOrAnswered() && client->Send("a") == 1; });
    }
    EXPECT_EQ(open, 0) << "connections still open after 30 s of trickling";

    // A connection that keeps up serves one request after another.
    Client client(listener.Port());
    const std::string call = Request("request_HardCurrency_Get").dump();
    for (int i = 0; i < 2; ++i) {
        client.Send(Post(call));
        EXPECT_THAT(client.Reply(), testing::HasSubstr("HardCurrency"));
    }
}

TEST_F(Http, ARequestThatComesAsFastAsItIsTakenIsCutOffAtItsDeadlineToo) {
    const HttpListener listener(*Backend, "127.0.0.1", 0, 100ms);
    // Chunks of one space each, which would take a dozen megabytes to reach the bound of a body.
    std::string chunks;
    for (int i = 0; i < 1 << 16; ++i)
        chunks += "1\r\n \r\n";
    Client client(listener.Port());
    client.Send("POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n");
    for (int i = 0; i < 1000 && client.Send(chunks) == chunks.size();)
        ++i;
    EXPECT_EQ(client.UntilClosed(), "");
}

TEST_F(Http, ACompressedBodyIsInflatedNoFurtherThanTheLimit) {
    const HttpListener listener(*Backend, "127.0.0.1", 0);
    // Both inflate to 64 MiB within their first 64 KiB. One goes on with 32 MiB that the server has no need to read.
    for (const std::size_t stored : {32 << 20, 0}) {
        const std::string request = Post(Gzip(64 << 20, stored), "Content-Encoding: gzip\r\n");
        Client client(listener.Port());
        const std::size_t sent = client.Send(request);
        if (stored > 0) {
            EXPECT_LT(sent, request.size() / 2);
        }
        EXPECT_THAT(client.Reply(),
                    testing::HasSubstr(R"({"Error":{"Code":1000,"Message":"The request is too large"}})"));
    }
}

TEST_F(Http, ARefusedRequestIsReadLittleFurtherThanItsRefusal) {
    const HttpListener listener(*Backend, "127.0.0.1", 0);
    // Both are refused on their headers, and go on for 64 MiB that the server has no need to read.
    const std::string body(64 << 20, ' ');
    for (const char* fields : {"", "Content-Encoding: br\r\n"}) {
        SCOPED_TRACE(fields);
        const std::string request = Post(body, fields);
        Client client(listener.Port());
        // What the connection's buffers hold besides what the server read: some megabytes on loopback.
        EXPECT_LT(client.SendRegardless(request), 16 << 20);
    }
}

TEST_F(Http, WhatAllConnectionsHoldIsBoundedAndSmallCallsKeepAShare) {
    // 2 MiB for what grows large, and 1 MiB more for small calls.
    const HttpListener listener(*Backend, "127.0.0.1", 0, {.MemoryBudget = 3 << 20});
    const auto padded = [&](std::size_t size) {
        Json call = Request("GetTitleData");
        call["Padding"] = std::string(size, ' ');
        return Post(call.dump());
    };
    const std::string large = padded(1'500'000);
    const std::string compressed = Post(Gzip(700 << 10, 1), "Content-Encoding: gzip\r\n");
    const std::string balance = Post(Request("request_HardCurrency_Get").dump());
    const auto reply = [&](const std::string& request) {
        Client client(listener.Port());
        client.Send(request);
        return client.Reply();
    };
    ASSERT_THAT(reply(compressed), testing::StartsWith("HTTP/1.1 200 "));

    Client holding(listener.Port());
    holding.Send(std::string_view(large).substr(0, large.size() - 1));
    std::this_thread::sleep_for(300ms);
    for (const std::string& refused : {large, compressed})
        EXPECT_THAT(reply(refused),
                    testing::AllOf(testing::StartsWith("HTTP/1.1 503 "), testing::HasSubstr("Retry-After: 1")));
    EXPECT_THAT(reply(balance), testing::HasSubstr("HardCurrency"));

    holding.Send("}");
    EXPECT_THAT(holding.Reply(), testing::HasSubstr(R"({"Result":)"));
    EXPECT_THAT(reply(large), testing::HasSubstr(R"({"Result":)"));
}

TEST_F(Http, AReplyThatTheBudgetCantHoldIsRefusedUnlessItIsTheOneLargeHolding) {
    Ask("UpdateUserData", {{"Data", {{"A", std::string(512 << 10, 'a')}, {"B", std::string(512 << 10, 'b')}}}});
    // Some 700 KB for what grows large.
    const HttpListener listener(*Backend, "127.0.0.1", 0, {.MemoryBudget = 1 << 20});
    const std::string save = Post(Request("GetUserData", {{"Keys", {"A", "B"}}}).dump());
    const std::string balance = Post(Request("request_HardCurrency_Get").dump());
    const auto status = [&](const std::string& request) {
        Client client(listener.Port());
        client.Send(request);
        return client.Reply().substr(0, 13);
    };
    EXPECT_EQ(status(save), "HTTP/1.1 200 ");

    Json call = Request("GetTitleData");
    call["Padding"] = std::string(600'000, ' ');
    const std::string large = Post(call.dump());
    Client holding(listener.Port());
    holding.Send(std::string_view(large).substr(0, large.size() - 1));
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(status(save), "HTTP/1.1 503 ");
    EXPECT_EQ(status(balance), "HTTP/1.1 200 ");
    holding.Send("}");
    EXPECT_THAT(holding.Reply(), testing::HasSubstr(R"({"Result":)"));
}

TEST_F(Http, APortThatCantBeListenedOnIsNamedWithWhy) {
    const HttpListener first(*Backend, "127.0.0.1", 0);
    EXPECT_THAT([&] { HttpListener("127.0.0.1", first.Port(), {}); },
                testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                    testing::HasSubstr(fmt::format("127.0.0.1:{}", first.Port())), testing::HasSubstr("in use"))));
}

TEST_F(Http, AnHonestRequestIsServedHoweverItIsFramed) {
    const HttpListener listener(*Backend, "127.0.0.1", 0);
    const std::string call = Request("request_HardCurrency_Get").dump();
    const std::string fields = [] {
        std::string fields;
        for (int i = 0; i < 90; ++i)
            fields += fmt::format("X-Field-{}: {}\r\n", i, std::string(60, 'a'));
        return fields;
    }();
    const std::pair<const char*, std::string> requests[] = {
        {"with a length", Post(call)},
        {"in chunks", Framed("Transfer-Encoding: chunked\r\n", Chunked(call))},
        {"in chunks with an extension",
         Framed("Transfer-Encoding: chunked\r\n", fmt::format("{:x};note=1\r\n{}\r\n0\r\n\r\n", call.size(), call))},
        {"by HTTP/1.0", Framed(fmt::format("Content-Length: {}\r\n", call.size()), call, "1.0")},
        {"near the bounds of a header", Post(call, fields)},
    };
    for (const auto& [framing, request] : requests) {
        Client client(listener.Port());
        client.Send(request);
        EXPECT_THAT(client.Reply(), testing::HasSubstr("HardCurrency")) << framing;
    }

    // A client that waits to hear that the body is wanted.
    Client client(listener.Port());
    client.Send(Framed(fmt::format("Expect: 100-continue\r\nContent-Length: {}\r\n", call.size()), ""));
    EXPECT_EQ(client.Reply(), "HTTP/1.1 100 Continue\r\n\r\n");
    client.Send(call);
    EXPECT_THAT(client.Reply(), testing::HasSubstr("HardCurrency"));
}

TEST_F(Http, AHeaderIsBoundedAsAWholeAndOneTooLargeIsRefusedAndEndsItsConnection) {
    const HttpListener listener(*Backend, "127.0.0.1", 0);
    const auto fields = [](int count, std::size_t size) {
        std::string fields;
        for (int i = 0; i < count; ++i)
            fields += fmt::format("X-Field-{}: {}\r\n", i, std::string(size, 'a'));
        return fields;
    };
    const std::pair<const char*, std::string> requests[] = {
        {"one long field", Post(NewAccount("long"), fields(1, 16 << 10))},
        {"many short fields", Post(NewAccount("many"), fields(200, 1))},
        // Would hold the server's memory for as long as it comes, and never ends.
        {"a flood of fields", Framed(fields(64 << 10, 1000), "")},
    };
    const std::int64_t players = Db().Int("SELECT count(*) FROM players");
    for (const auto& [header, request] : requests) {
        Client client(listener.Port());
        EXPECT_LT(client.Send(request), 8 << 20) << header;
        EXPECT_THAT(client.UntilClosed(), testing::Optional(testing::StartsWith("HTTP/1.1 431 "))) << header;
    }
    EXPECT_EQ(Db().Int("SELECT count(*) FROM players"), players);
}

TEST_F(Http, AMessageThatCouldBeReadTwoWaysOrNotAtAllIsRefusedAndEndsItsConnection) {
    const HttpListener listener(*Backend, "127.0.0.1", 0);
    // Each hides a second call, which a proxy in front that read the message otherwise would not have seen.
    const std::string call = NewAccount("framed");
    const std::string hidden = Post(NewAccount("hidden"));
    const std::string length = fmt::format("Content-Length: {}\r\n", call.size());
    const std::pair<const char*, std::string> requests[] = {
        {"two lengths",
         Framed(length + fmt::format("Content-Length: {}\r\n", call.size() + hidden.size()), call + hidden)},
        {"one length twice", Framed(length + length, call + hidden)},
        {"a list of lengths", Framed(fmt::format("Content-Length: {0}, {0}\r\n", call.size()), call + hidden)},
        {"a length that is no number", Framed("Content-Length: abc\r\n", hidden)},
        {"a negative length", Framed("Content-Length: -1\r\n", hidden)},
        {"chunks and a length", Framed("Transfer-Encoding: chunked\r\n" + length, Chunked(call) + hidden)},
        {"a length and chunks", Framed(length + "Transfer-Encoding: chunked\r\n", Chunked(call) + hidden)},
        {"a coding of the transfer that is not chunks", Framed("Transfer-Encoding: gzip\r\n", hidden)},
        {"chunks under another coding", Framed("Transfer-Encoding: gzip, chunked\r\n", Chunked(call) + hidden)},
        {"chunks twice",
         Framed("Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n", Chunked(call) + hidden)},
        {"chunks by HTTP/1.0", Framed("Transfer-Encoding: chunked\r\n", Chunked(call) + hidden, "1.0")},
        {"a chunk whose size is no number", Framed("Transfer-Encoding: chunked\r\n", "zz\r\n" + call + hidden)},
        {"no request line", "GARBAGE\r\n\r\n" + hidden},
        {"a field without a colon", Framed("Field\r\n" + length, call + hidden)},
        {"a field folded onto a second line", Framed("X-Note: a\r\n b\r\n" + length, call + hidden)},
        {"chunks folded onto their field", Framed("Transfer-Encoding:\r\n\tchunked\r\n", Chunked(call) + hidden)},
        {"chunks whose extensions outgrow any need",
         Framed("Transfer-Encoding: chunked\r\n",
                [&] {
                    std::string chunks;
                    for (const char letter : call)
                        chunks += fmt::format("1;note={}\r\n{}\r\n", std::string(200, 'a'), letter);
                    return chunks + "0\r\n\r\n" + hidden;
                }())},
        {"lines that end without a return",
         fmt::format("POST /call HTTP/1.1\nHost: 127.0.0.1\nContent-Length: {}\n\n", call.size()) + call + hidden},
    };
    const std::int64_t players = Db().Int("SELECT count(*) FROM players");
    for (const auto& [fault, request] : requests) {
        Client client(listener.Port());
        client.Send(request);
        // One refusal and nothing after it.
        const std::optional<std::string> received = client.UntilClosed();
        EXPECT_THAT(received, testing::Optional(testing::ContainsRegex("^HTTP/1\\.[01] 400 "))) << fault;
        EXPECT_EQ(received.value_or("").find("HTTP/", 1), std::string::npos) << fault;
    }
    EXPECT_EQ(Db().Int("SELECT count(*) FROM players"), players);
}

TEST_F(Http, ConnectionsThatWaitOrTrickleHoldNoThread) {
    const HttpListener listener(*Backend, "127.0.0.1", 0, 60s);
    // More than any pool of threads that the server could afford one for each.
    std::vector<std::unique_ptr<Client>> waiting;
    for (int i = 0; i < 200; ++i) {
        waiting.push_back(std::make_unique<Client>(listener.Port()));
        if (i % 2 == 0)
            waiting.back()->Send("POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: ");
    }
    Client client(listener.Port());
    client.Send(Post(Request("request_HardCurrency_Get").dump()));
    EXPECT_THAT(client.Reply(5s), testing::HasSubstr("HardCurrency"));
}

TEST_F(Http, AServerOutOfDescriptorsServesItsConnectionsAndTakesNewOnesOnceItHasSome) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers learn whether memory can be read by writing it to a pipe. With no descriptor left, they find a
    // sound object unreadable, at whatever moment they first check its type, and report it as broken.
    GTEST_SKIP() << "the sanitizers need descriptors of their own";
#endif
    const HttpListener listener(*Backend, "127.0.0.1", 0);
    const std::string call = Post(R"({"Call": "Nothing"})");
    Client open(listener.Port());
    open.Send(call);
    EXPECT_THAT(open.Reply(), testing::HasSubstr("1136"));
    std::vector<std::unique_ptr<Client>> waiting;
    for (int i = 0; i < 4; ++i)
        waiting.push_back(std::make_unique<Client>(listener.Port(), false));

    // With the lowest free descriptor over the limit, there is none at all.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const int free = ::open("/dev/null", O_RDONLY);
    close(free);
    const rlimit none{.rlim_cur = static_cast<rlim_t>(free), .rlim_max = limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    for (auto& client : waiting)
        client->Connect();
    const auto processorSeconds = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    const double start = processorSeconds();
    std::this_thread::sleep_for(1s);
    const double spent = processorSeconds() - start;
    open.Send(call);
    const std::string reply = open.Reply();
    setrlimit(RLIMIT_NOFILE, &limit);

    EXPECT_LT(spent, 0.25) << "seconds of processor time in a second of waiting for a descriptor";
    EXPECT_THAT(reply, testing::HasSubstr("1136"));
    for (auto& client : waiting) {
        client->Send(call);
        EXPECT_THAT(client->Reply(), testing::HasSubstr("1136"));
    }
}

TEST_F(Http, AListenerThatEndsWaitsForTheCallsThatRunAndDropsItsConnections) {
    std::mutex mutex;
    std::condition_variable changed;
    bool isHashing = false;
    bool isReleased = false;
    WhileHashing = [&] {
        std::unique_lock lock(mutex);
        isHashing = true;
        changed.notify_all();
        changed.wait(lock, [&] { return isReleased; });
    };
    StopServer();
    StartServer();
    std::optional<HttpListener> listener(std::in_place, *Backend, "127.0.0.1", 0);
    Client waiting(listener->Port());
    waiting.Send("POST /call HTTP/1.1\r\n");
    Client calling(listener->Port());
    const Json signIn = {{"Call", "SignIn"},
                         {"Body", {{"Provider", "Apple"}, {"Name", "Ada"}, {"Passphrase", "sesame"}}}};
    calling.Send(Post(signIn.dump()));
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return isHashing; });
    }

    std::thread ending([&] { listener.reset(); });
    std::this_thread::sleep_for(100ms);
    {
        const std::scoped_lock lock(mutex);
        isReleased = true;
    }
    changed.notify_all();
    ending.join();
    EXPECT_TRUE(calling.UntilClosed().has_value());
    EXPECT_EQ(waiting.UntilClosed(), "");
    EXPECT_EQ(Send(signIn)["Result"]["NewlyCreated"], false);
}

} // namespace
} // namespace vantrel::server
