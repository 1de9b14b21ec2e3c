#include "server/Server.h"
#include "server/core/FolderLock.h"
#include "server/http/HttpListener.h"

#include <fmt/chrono.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <csignal>
#include <regex>

namespace {

using namespace vantrel::server;
namespace fs = std::filesystem;

constexpr const char* USAGE =
    R"(usage: vantrel-server --data DIR [--listen HOST:PORT]     serve the game (on 127.0.0.1:7450)
                      [--trusted-proxy ADDRESS[/BITS],...]  take the callers' addresses from these proxies
       vantrel-server --data DIR tickets                  list the support tickets
       vantrel-server --data DIR answer PLAYER AGENT TEXT reply to a player's ticket
       vantrel-server --version                           print the version
)";

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Arguments {
    std::string DataFolder;
    std::string Host = "127.0.0.1";
    int Port = 7450;
    /// The proxies whose `X-Forwarded-For` names the caller, each an address or a network.
    std::vector<std::string> TrustedProxies;
    /// The support command and what follows it; empty to serve.
    std::vector<std::string> Command;
};

void ReadAddress(const std::string& address, Arguments& arguments) {
    std::smatch parts;
    if (!std::regex_match(address, parts, std::regex(R"(\[?([^\[\]]+)\]?:(\d{1,5}))")) || std::stoi(parts[2]) > 65535)
        throw UsageError(address + " is not of the form HOST:PORT");
    arguments.Host = parts[1];
    arguments.Port = std::stoi(parts[2]);
}

/// A list of them, each checked, and given as often as wanted.
void ReadProxies(const std::string& list, Arguments& arguments) {
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        arguments.TrustedProxies.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    try {
        const TrustedProxies checked(arguments.TrustedProxies);
    } catch (const std::invalid_argument& error) {
        throw UsageError(error.what());
    }
}

Arguments ReadArguments(const std::vector<std::string>& words) {
    Arguments arguments;
    auto word = words.begin();
    for (; word != words.end() && word->starts_with("-"); word += 2) {
        if (*word != "--data" && *word != "--listen" && *word != "--trusted-proxy")
            throw UsageError("Unknown option " + *word);
        if (word + 1 == words.end())
            throw UsageError(*word + " needs a value");
        if (*word == "--data")
            arguments.DataFolder = word[1];
        else if (*word == "--listen")
            ReadAddress(word[1], arguments);
        else
            ReadProxies(word[1], arguments);
    }
    const std::vector<std::string>& command = arguments.Command = {word, words.end()};

    if (arguments.DataFolder.empty())
        throw UsageError("--data is missing");
    const auto is = [&](const char* name, std::size_t length) {
        return command.size() == length && command[0] == name;
    };
    if (!command.empty() && !is("tickets", 1) && !is("answer", 4))
        throw UsageError("Unknown or incomplete command " + command[0]);
    if (!command.empty() && !fs::exists(fs::path(arguments.DataFolder) / DATABASE_FILE))
        throw std::runtime_error(arguments.DataFolder + " holds no backend");
    return arguments;
}

/// Beside the program when it is built, in "share" when it is installed.
fs::path FindConfig() {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path built = programs / "assets/backend.json";
    return fs::exists(built) ? built : programs.parent_path() / "share/vantrel/backend.json";
}

/// Each connection holds a descriptor, and many systems start a program with room for 1024 at most. Beyond the limit,
/// new connections wait until the open ones end.
void AllowAllDescriptors() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

/// Bodies, their inflation and replies of a megabyte or more are mapped on their own and given back to the system as
/// soon as they are freed. glibc would otherwise raise this bound to the largest block freed so far, up to 32 MiB, and
/// keep every cloud save that a crowd had asked for in its arenas.
void MapLargeBlocks() {
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

/// glibc would give each of the calls' threads a heap of its own, and each heap takes 64 MiB of address space as it
/// is made: under a limit of address space a crowd would run out of it long before its memory ran out, and Asio's
/// coroutines can't always be ended cleanly where an allocation fails. The calls wait mostly for the disk, and share a
/// few.
void ShareFewHeaps() {
    constexpr int HEAPS = 4;
    mallopt(M_ARENA_MAX, HEAPS);
}

/// The port is held before the database is opened, so that a server that can't listen leaves the folder as it was, and
/// the folder is locked before it, so that a second server on it is refused before it touches the database.
void Serve(const ServerOptions& options, const Arguments& arguments) {
    AllowAllDescriptors();
    MapLargeBlocks();
    ShareFewHeaps();
    // Blocked before any thread starts, so that the signal waits here.
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGINT);
    sigaddset(&quit, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &quit, nullptr);

    // Let go of last, once the calls that run have ended.
    std::optional<FolderLock> lock;
    std::unique_ptr<Server> server;
    HttpListener listener(arguments.Host, arguments.Port, {.Proxies = TrustedProxies(arguments.TrustedProxies)});
    lock.emplace(options.DataFolder);
    server = std::make_unique<Server>(options);
    listener.Serve(*server);
    fmt::print("Listening on {}:{}\n", arguments.Host, listener.Port());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&quit, &signal);
}

void PrintTickets(Server& server) {
    for (const SupportTicket& ticket : server.SupportTickets()) {
        const bool answered = ticket.Messages.empty() || !ticket.Messages.back().Agent.empty();
        fmt::print("{} ({})\n", ticket.PlayerId, answered ? "answered" : "waiting");
        // Quoted and escaped, so that what a player typed can't steer the terminal.
        for (const SupportMessage& message : ticket.Messages)
            fmt::print("  {:%F %R} {}: {}\n", fmt::gmtime(message.Time / 1000),
                       message.Agent.empty() ? "player" : message.Agent,
                       nlohmann::json(message.Text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
}

void Answer(Server& server, const std::string& player, const std::string& agent, const std::string& text) {
    if (agent.empty() || text.empty())
        throw UsageError("An answer needs an agent's name and a text");
    if (!server.AnswerSupportTicket(player, agent, text))
        throw std::runtime_error(player + " has no ticket");
}

} // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words == std::vector<std::string>{"--help"}) {
        fmt::print("{}", USAGE);
        return 0;
    }
    if (words == std::vector<std::string>{"--version"}) {
        fmt::print("vantrel-server {}\n", VANTREL_VERSION);
        return 0;
    }
    const Arguments arguments = ReadArguments(words);
    const ServerOptions options{.ConfigFile = FindConfig(), .DataFolder = arguments.DataFolder};
    if (arguments.Command.empty()) {
        Serve(options, arguments);
        return 0;
    }
    Server server(options);
    if (const std::vector<std::string>& command = arguments.Command; command[0] == "tickets")
        PrintTickets(server);
    else
        Answer(server, command[1], command[2], command[3]);
    return 0;
} catch (const UsageError& error) {
    fmt::print(stderr, "vantrel-server: {}\n{}", error.what(), USAGE);
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "vantrel-server: {}\n", error.what());
    return 1;
}
