// vantrel-server as it is started from a shell.

#include "server/Server.h"
#include "server/accounts/NewAccounts.h"
#include "server/core/Database.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace vantrel::server {
namespace {

// What a finished run left behind. Status stays -1 when the shell that ran the program did not
// exit by itself.
struct Ran {
    int Status = -1;
    /// Its standard output and error together.
    std::string Output;
};

/// Ended after `seconds`, when they are given, as a server that serves would never end by itself: its status is then
/// 124.
Ran RunServer(const std::string& arguments, int seconds = 0) {
    Ran run;
    const std::string limit = seconds > 0 ? fmt::format("timeout {} ", seconds) : "";
    // The shell splits `arguments`, so callers must put quotes around paths in it. The redirection
    // sends both streams into the one pipe.
    FILE* pipe = popen(fmt::format("{}'{}' {} 2>&1", limit, VANTREL_SERVER_PROGRAM, arguments).c_str(), "r");
    std::array<char, 4096> buffer{};
    // Reads until the pipe closes, before pclose waits, so a program with much to say can't block
    // on a full pipe while its end is awaited.
    for (std::size_t size = 0; (size = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        run.Output.append(buffer.data(), size);
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ServerProgram, PrintsItsVersion) {
    const Ran run = RunServer("--version");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Output, fmt::format("vantrel-server {}\n", VANTREL_VERSION));
}

TEST(ServerProgram, APortThatCantBeListenedOnIsNamedWithWhyBeforeTheDataFolderIsTouched) {
    const int taken = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the kernel choose a free port, which getsockname reads back below. The socket
    // keeps listening during the run, so the server meets a port that is in use.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(taken, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(taken, 1), 0);
    getsockname(taken, reinterpret_cast<sockaddr*>(&address), &length);
    std::string pattern = std::filesystem::temp_directory_path() / "vantrel-program-XXXXXX";
    // Only the parent is made here. "data" is left for the server to create, so its absence after
    // the run shows that the server stopped before it touched the folder.
    const std::filesystem::path folder = std::filesystem::path(mkdtemp(pattern.data())) / "data";

    const std::string listen = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
    const Ran run = RunServer(fmt::format("--data '{}' --listen {}", folder.string(), listen));
    close(taken);
    EXPECT_EQ(run.Status, 1);
    EXPECT_THAT(run.Output, testing::AllOf(testing::HasSubstr(listen), testing::HasSubstr("in use")));
    EXPECT_FALSE(std::filesystem::exists(folder));
    std::filesystem::remove_all(folder.parent_path());
}

/// vantrel-server serving a data folder of its own on a free port of loopback, for as long as this lives.
class ServedProgram {
public:
    /// With `option` and its value among its arguments, when they are given.
    explicit ServedProgram(const char* option = nullptr, const char* value = nullptr) {
        std::string pattern = std::filesystem::temp_directory_path() / "vantrel-program-XXXXXX";
        Folder = mkdtemp(pattern.data());
        std::array<int, 2> out{};
        EXPECT_EQ(pipe(out.data()), 0);
        // The child becomes the server with its standard output on the pipe, while the parent
        // reads from the other end the port that it got.
        _pid = fork();
        if (_pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            // execl reads its arguments up to the first null pointer. Without an option the list
            // therefore ends at `option`, and `value` is not looked at.
            execl(VANTREL_SERVER_PROGRAM, "vantrel-server", "--data", Folder.c_str(), "--listen", "127.0.0.1:0", option,
                  value, nullptr);
            // Reached only when execl fails. _exit leaves out the exit handlers and buffered
            // output that the child copied from the test program.
            _exit(127);
        }
        // While the parent held this end open, a child that died early would not give the read
        // below its end of file, and the constructor would hang.
        close(out[1]);
        _output = out[0];
        // "Listening on 127.0.0.1:PORT"
        std::string line;
        // Blocks until the server has written its line, so a test can call it as soon as the
        // constructor returns. The length limit ends the reading of a line that goes on too long.
        for (char letter = 0; line.size() < 200 && read(_output, &letter, 1) == 1 && letter != '\n';)
            line += letter;
        Port = std::atoi(line.substr(line.rfind(':') + 1).c_str());
        EXPECT_GT(Port, 0) << line;
    }
    ~ServedProgram() {
        // EndsOnSigtermWithin sets _pid to 0 once the server is reaped. Signalling 0 would reach
        // the test's whole process group. One still running is killed and waited for before its
        // folder is removed.
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
        close(_output);
        std::filesystem::remove_all(Folder);
    }
    // A copy would kill the same process and remove the same folder a second time.
    ServedProgram(const ServedProgram&) = delete;
    ServedProgram& operator=(const ServedProgram&) = delete;

    /// The reply's JSON, or a null one when the server ends the connection without one or takes longer than `limit`;
    /// the status line alone, when the reply is not one of JSON.
    nlohmann::json Call(const nlohmann::json& request, std::chrono::milliseconds limit = std::chrono::seconds(30),
                        const std::string& fields = "") const {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(Port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        std::string reply;
        if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            const std::string body = request.dump();
            // `fields` goes in between headers as it is, so each field in it must end with its own
            // line break. Asking for the connection to close lets the end of the stream mark the
            // end of the reply.
            const std::string sent =
                fmt::format("POST /call HTTP/1.1\r\nHost: test\r\n{}Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                            fields, body.size(), body);
            // Without MSG_NOSIGNAL, a server that has closed the connection could end the whole
            // test program by SIGPIPE.
            send(socket, sent.data(), sent.size(), MSG_NOSIGNAL);
            const auto end = std::chrono::steady_clock::now() + limit;
            std::array<char, 4096> buffer{};
            // Waits in slices of 100 ms, so the time is looked at again even when nothing arrives,
            // and a silent server holds the call for little more than `limit`.
            for (pollfd ready{.fd = socket, .events = POLLIN, .revents = 0};
                 std::chrono::steady_clock::now() < end && poll(&ready, 1, 100) >= 0;) {
                if (ready.revents == 0)
                    continue;
                const ssize_t part = recv(socket, buffer.data(), buffer.size(), 0);
                if (part <= 0)
                    break;
                reply.append(buffer.data(), static_cast<std::size_t>(part));
            }
        }
        close(socket);
        const std::size_t body = reply.find("\r\n\r\n");
        if (body != std::string::npos && !reply.starts_with("HTTP/1.1 200 "))
            return reply.substr(0, reply.find("\r\n"));
        // The last argument turns parse exceptions off, so a body that is not valid JSON gives a
        // discarded value instead of throwing in the caller.
        return body == std::string::npos ? nlohmann::json()
                                         : nlohmann::json::parse(reply.substr(body + 4), nullptr, false);
    }

    /// Whether SIGTERM ends it, well, within `limit`.
    bool EndsOnSigtermWithin(std::chrono::milliseconds limit) {
        kill(_pid, SIGTERM);
        for (const auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
            int status = 0;
            if (waitpid(_pid, &status, WNOHANG) == _pid) {
                // The process is reaped, and its number may be given to another, so the destructor
                // must not signal it any more.
                _pid = 0;
                return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // _pid is kept here, which leaves the kill to the destructor.
        return false;
    }

    std::filesystem::path Folder;
    int Port = 0;

private:
    pid_t _pid = 0;
    int _output = -1;
};

nlohmann::json SignIn(const std::string& name) {
    return {{"Call", "SignIn"}, {"Body", {{"Provider", "Facebook"}, {"Name", name}, {"Passphrase", "open sesame"}}}};
}

TEST(ServerProgram, StoredHashesThatItWouldNotWriteAreRefusedAtOnceAndHoldNothingThatKeepsItFromEnding) {
    ServedProgram server;
    for (const char* name : {"Intact", "Long salt", "Hours 0", "Hours 1", "Hours 2", "Hours 3", "Gigabytes"})
        ASSERT_EQ(server.Call(SignIn(name))["Result"]["NewlyCreated"], true) << name;
    {
        Database db(server.Folder / DATABASE_FILE);
        const std::string made = db.First("SELECT passphrase_hash FROM identities WHERE name = 'Intact'")->Text(0);
        // Skips the four characters of "p=1$" and keeps the salt and hash, so the altered rows
        // below differ from a real one just in what each is meant to damage.
        const std::string parts = made.substr(made.find("p=1$") + 4);
        const auto store = [&](const std::string& like, const std::string& hash) {
            db.Run("UPDATE identities SET passphrase_hash = ? WHERE name LIKE ?", hash, like);
        };
        // A million characters take the place of the first 22 after the parameters.
        store("Long salt", "$argon2id$v=19$m=65536,t=2,p=1$" + std::string(1'000'000, 'A') + parts.substr(22));
        // Four billion passes over 64 MiB, stored for all four "Hours" names by the one pattern.
        store("Hours %", "$argon2id$v=19$m=65536,t=4000000000,p=1$" + parts);
        // Argon2 counts m in KiB, so 3145728 asks for 3 GiB.
        store("Gigabytes", "$argon2id$v=19$m=3145728,t=2,p=1$" + parts);
    }
    // All at once, as a crowd of them would take every slot for hashes.
    std::vector<std::future<nlohmann::json>> damaged;
    const auto start = std::chrono::steady_clock::now();
    // The async policy gives each call a thread of its own. Deferred calls would run one by one in
    // get(), and the server would not face them together.
    for (const char* name : {"Long salt", "Hours 0", "Hours 1", "Hours 2", "Hours 3", "Gigabytes"})
        damaged.push_back(std::async(std::launch::async, [&, name] { return server.Call(SignIn(name)); }));
    for (std::future<nlohmann::json>& reply : damaged)
        EXPECT_EQ(reply.get()["Error"]["Code"], 1003);
    // Computing even one of the "Hours" hashes would far outlast this, so the bound shows that
    // they were refused without being computed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(server.Call(SignIn("Intact"), std::chrono::seconds(5))["Result"]["NewlyCreated"], false);
    EXPECT_TRUE(server.EndsOnSigtermWithin(std::chrono::seconds(5)));
}

TEST(ServerProgram, ASecondServerOnTheFolderOfOneThatRunsIsRefusedAndTheFirstServesOn) {
    ServedProgram server;
    const std::string ticket =
        server.Call({{"Call", "LoginWithCustomID"},
                     {"Body", {{"CustomId", "device"}, {"CreateAccount", true}}}})["Result"]["SessionTicket"];
    // Should the second server serve after all, the limit would end it with 124 instead of the 1
    // expected here.
    const Ran second = RunServer(fmt::format("--data '{}' --listen 127.0.0.1:0", server.Folder.string()), 5);
    EXPECT_EQ(second.Status, 1) << second.Output;
    EXPECT_THAT(second.Output, testing::HasSubstr(fmt::format("Another vantrel-server is already running on {}",
                                                              server.Folder.string())));
    // The ticket was issued before the second server tried to start, so this also shows that the
    // session outlived the attempt.
    EXPECT_EQ(
        server.Call({{"Call", "request_HardCurrency_Get"}, {"Ticket", ticket}})["Result"].contains("responseResult"),
        true);
    // The support commands work beside it.
    EXPECT_EQ(RunServer(fmt::format("--data '{}' tickets", server.Folder.string())).Status, 0);
    // Once it has ended, however, another may serve the folder.
    EXPECT_TRUE(server.EndsOnSigtermWithin(std::chrono::seconds(5)));
    const Ran next = RunServer(fmt::format("--data '{}' --listen 127.0.0.1:0", server.Folder.string()), 2);
    // Here 124 is the good outcome: the server was still serving when its two seconds ran out.
    EXPECT_EQ(next.Status, 124) << next.Output;
    EXPECT_THAT(next.Output, testing::HasSubstr("Listening on 127.0.0.1:"));
}

/// The address that a call says that it comes from, as a proxy in front would say it.
std::string ForwardedFor(const std::string& address) {
    // The given address comes last, after another that stands for what the caller itself claimed,
    // so a server that read the first one would count all callers as one.
    return fmt::format("X-Forwarded-For: 192.0.2.1, {}\r\n", address);
}

/// Makes new accounts from `address`, as `server`'s front reads it, until one is refused; returns how many it made.
int NewAccountsFrom(const ServedProgram& server, const std::string& address, int most) {
    for (int made = 0; made < most; ++made) {
        const nlohmann::json reply =
            server.Call({{"Call", "LoginWithCustomID"},
                         {"Body", {{"CustomId", fmt::format("{} {}", address, made)}, {"CreateAccount", true}}}},
                        std::chrono::seconds(30), ForwardedFor(address));
        if (!reply.contains("Result"))
            return made;
    }
    return most;
}

TEST(ServerProgram, BehindATrustedProxyEachCallerHasTheAddressThatTheProxyNamesAndNoOtherCallerIsBelieved) {
    const ServedProgram behind("--trusted-proxy", "10.9.8.7,127.0.0.0/8");
    EXPECT_EQ(NewAccountsFrom(behind, "203.0.113.7", NewAccounts::BURST + 1), NewAccounts::BURST);
    EXPECT_EQ(NewAccountsFrom(behind, "203.0.113.8", 1), 1);
    // An IPv6 address in brackets with a port must be read as well.
    EXPECT_EQ(NewAccountsFrom(behind, "[2001:db8::8]:4433", 1), 1);
    // A proxy that names nobody that can be read has passed on what its caller said.
    EXPECT_EQ(behind.Call({{"Call", "GetTitleData"}}, std::chrono::seconds(30), "X-Forwarded-For: somebody\r\n"),
              "HTTP/1.1 400 Bad Request");

    // The callers of a server that trusts another proxy are all at loopback, whatever they say.
    const ServedProgram direct("--trusted-proxy", "10.9.8.7");
    // Asks for exactly the burst, which uses up what loopback may make. The other forwarded
    // address then gets none, as it is counted as loopback too.
    EXPECT_EQ(NewAccountsFrom(direct, "203.0.113.7", NewAccounts::BURST), NewAccounts::BURST);
    EXPECT_EQ(NewAccountsFrom(direct, "203.0.113.8", 1), 0);

    // An IPv4 prefix has at most 32 bits, so 33 is refused as a wrong argument, with status 2
    // where a port in use gives 1.
    const Ran wrong = RunServer("--data /nonexistent --trusted-proxy 10.0.0.0/33");
    EXPECT_EQ(wrong.Status, 2);
    EXPECT_THAT(wrong.Output, testing::HasSubstr("10.0.0.0/33 is neither an address nor a network"));
}

TEST(ServerProgram, PlayersBehindOneAddressEachCostItOneNewAccount) {
    ServedProgram server;
    // As many new devices from loopback as an address may make at once, each of which then signs up its name.
    std::vector<std::string> tickets;
    for (int i = 0; i < NewAccounts::BURST; ++i) {
        const nlohmann::json reply =
            server.Call({{"Call", "LoginWithCustomID"},
                         {"Body", {{"CustomId", fmt::format("pupil {}", i)}, {"CreateAccount", true}}}});
        ASSERT_TRUE(reply.contains("Result")) << i << ": " << reply;
        tickets.push_back(reply["Result"]["SessionTicket"]);
    }
    // The burst is spent by now, so these sign-ups succeed only if a name signed up with a new
    // device's ticket is not counted as a second account.
    for (int i = 0; i < 3; ++i) {
        nlohmann::json request = SignIn(fmt::format("Pupil {}", i));
        request["Ticket"] = tickets[static_cast<std::size_t>(i)];
        EXPECT_EQ(server.Call(request)["Result"]["NewlyCreated"], true) << i;
    }
    // The same address without such a ticket is still refused, which shows that the limit was in
    // force during the sign-ups above.
    const nlohmann::json refusal = server.Call(
        {{"Call", "LoginWithCustomID"}, {"Body", {{"CustomId", "one more"}, {"CreateAccount", true}}}})["Error"];
    EXPECT_EQ(refusal["Code"], 1199) << refusal;
    EXPECT_EQ(refusal["IsBusy"], true) << refusal;
}

} // namespace
} // namespace vantrel::server
