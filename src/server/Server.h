#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantrel::server {

/// A request longer than this many bytes is refused unread.
inline constexpr std::size_t MAX_REQUEST_SIZE = 2 << 20;

/// What `Server::Handle` answers to a request longer than `MAX_REQUEST_SIZE`, for a front that stops reading one there.
std::string TooLargeReply();

inline constexpr const char* DATABASE_FILE = "backend.db";

/// The message of the failure (1110) of a call that found no room on the backend's disk.
inline constexpr const char* NO_ROOM_MESSAGE = "The backend's disk is full";

/// The database of the server's folder, refused at start and left as it is. The message names the file and its folder
/// and says what to do; `Reason` says only what is wrong, for a program that embeds the server and advises otherwise.
struct UnusableDatabaseError : std::runtime_error {
    enum class Cause {
        /// It could not be opened or read, as in a folder that is read-only or not the server's.
        Failure,
        /// Its disk has no room for what opening it writes. `Reason` says how much is free.
        NoRoom,
        /// It is not whole, or not a database: the only case in which moving it away is advice.
        Damage,
    };

    UnusableDatabaseError(const std::string& message, std::string reason, Cause cause)
        : std::runtime_error(message), Reason(std::move(reason)), Why(cause) {}

    std::string Reason;
    Cause Why;
};

/// Why a database in `folder` can't be opened for want of room: "the disk is full (3.5 MiB free)".
std::string NoRoomReason(const std::filesystem::path& folder);

/// The wall clock in Unix milliseconds.
std::int64_t SystemTime();

struct ServerOptions {
    /// The generated `backend.json`.
    std::filesystem::path ConfigFile;
    /// Where the database lies; made when missing. Without a folder the database lives in memory.
    std::filesystem::path DataFolder;
    /// Unix milliseconds. Asked once per call, on the thread of any caller of `Handle`, and once more by a call that
    /// prepares work outside the commit queue.
    std::function<std::int64_t()> Clock = SystemTime;
    /// Runs inside each hash or check of a passphrase, on the caller's thread, when it is set. Tests hold sign-ins
    /// there to see who else has to wait.
    std::function<void()> WhileHashing = nullptr;
    /// Pages of 4 KiB that the database's log may hold before they are copied into it. The default suits a server,
    /// whose busy pages are then copied seldom; a smaller one keeps the log small beside a small database.
    int LogPages = 10'000;
    /// Told on the thread that commits, when a commit fails for want of room on the disk (false) and when one succeeds
    /// after that (true), when it is set.
    std::function<void(bool canWrite)> OnCanWrite = nullptr;
};

struct SupportMessage {
    std::int64_t Time = 0;
    /// Empty on the player's own messages.
    std::string Agent;
    std::string Text;
};

/// One player's conversation with support, oldest message first.
struct SupportTicket {
    std::string PlayerId;
    std::vector<SupportMessage> Messages;
};

/// The backend: all of its rules over one database, behind a single handler. docs/backend.md has the protocol.
class Server {
public:
    /// Throws `std::runtime_error`, naming the file and its folder, when the configuration or the database can't be
    /// used; a database is checked whole.
    explicit Server(ServerOptions options);
    ~Server();

    /// Answers one JSON request with one JSON reply, whatever the request holds. What the call changed is on disk
    /// when this returns. Any number of threads may call at once. `address` is the caller's, as the bounds of each
    /// address count it: a whole IPv4 address, or the first 64 bits of an IPv6 one, which a single host may hold
    /// whole. Calls without one, as the embedded backend's are, are not bounded per address.
    std::string Handle(std::string_view request, const std::string& address = {});

    /// False from a commit that found no room on the disk until one succeeds again.
    bool CanWrite() const;
    /// While `CanWrite` is false, tries a write of one page that changes nothing, so that an owner that sends no call
    /// which writes still learns within moments that there is room again. Does nothing otherwise.
    void CheckRoom();

    std::vector<SupportTicket> SupportTickets();
    /// Adds an agent's reply. False when that player has no ticket.
    bool AnswerSupportTicket(std::string_view playerId, std::string_view agent, std::string_view text);

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace vantrel::server
