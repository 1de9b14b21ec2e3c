#pragma once

#include <string>
#include <string_view>

namespace vantrel {

/// The backend's error codes, each under the name and number of the server's own, and the few that arise on the device.
/// docs/backend.md says which call gives which.
enum class BackendErrorCode {
    /// The request could not be sent, or no reply could be fetched.
    ConnectionError = 2,
    /// What came back was not a reply.
    MalformedReply = 3,
    InvalidParams = 1000,
    AccountNotFound = 1001,
    InvalidNameOrPassphrase = 1003,
    AccountAlreadyLinked = 1011,
    LinkedAccountAlreadyClaimed = 1012,
    InvalidSignInToken = 1013,
    /// Another device has written the account's saved game since this one last read or wrote it: nothing was kept.
    DataChanged = 1014,
    ItemNotFound = 1047,
    WrongPrice = 1053,
    InsufficientFunds = 1059,
    NotAuthenticated = 1074,
    InternalServerError = 1110,
    UnknownCall = 1136,
    LinkedIdentifierAlreadyClaimed = 1184,
    /// Asked too often for now: `BackendError::RetryAfterSeconds` says how long to wait.
    TooManyTries = 1199,
    /// Written by the game for a link that timed out.
    CloudScriptExecutionTimeLimitExceeded = 1206,
};

struct BackendError {
    BackendErrorCode Code = BackendErrorCode::ConnectionError;
    std::string Message;
    /// How long the backend asked to be left before the same call is made again; 0 when it did not ask.
    int RetryAfterSeconds = 0;
    /// Whether the backend was too busy for the call, which then says nothing of the caller's own tries: it may be made
    /// again by itself after `RetryAfterSeconds`.
    bool IsBusy = false;
};

/// The message of the failure (1110) of a call that found no room on the backend's disk.
inline constexpr std::string_view NO_ROOM_MESSAGE = "The backend's disk is full";

/// What every message that tells the player of a refused call says in its place when the backend had no room to keep
/// the call: a full disk is no fault of the network, and trying again at once will not mend it.
inline constexpr std::string_view NO_ROOM_TITLE = "DISK FULL";
inline constexpr std::string_view NO_ROOM_TEXT = "That can't be saved: the disk is full. Try again once there is room.";

/// What those messages say in their place while the backend is too busy to log the device in. The game tries again by
/// itself only to log in, `seconds` from now, or at this moment at 0; the call that was refused is the player's to
/// make again once it has.
inline constexpr std::string_view BUSY_TITLE = "SERVER BUSY";
inline std::string BusyLoginText(int seconds) {
    // The number and its unit stay on one line.
    return seconds > 0 ? "The server is busy. The game tries to connect again in " + std::to_string(seconds) +
                             "\u00A0s. Try again once it has."
                       : std::string("The server is busy. The game is trying to connect again. Try again once it has.");
}

/// Whether the backend could not keep what the call changed for want of room on its disk.
inline bool IsForWantOfRoom(const BackendError& error) {
    return error.Code == BackendErrorCode::InternalServerError && error.Message == NO_ROOM_MESSAGE;
}

} // namespace vantrel
