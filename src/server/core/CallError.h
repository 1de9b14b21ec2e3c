#pragma once

#include "server/core/Time.h"

#include <stdexcept>
#include <string>

namespace vantrel::server {

/// The codes of error replies. The game acts on some of the numbers, so they never change, and has each of them under
/// the same name and number (`BackendErrorCode`), as tests/tools/test_error_codes.py checks.
enum class ErrorCode {
    InvalidParams = 1000,
    AccountNotFound = 1001,
    InvalidNameOrPassphrase = 1003,
    AccountAlreadyLinked = 1011,
    LinkedAccountAlreadyClaimed = 1012,
    InvalidSignInToken = 1013,
    /// Another device has written the account's saved game since the caller last read or wrote it.
    DataChanged = 1014,
    ItemNotFound = 1047,
    WrongPrice = 1053,
    InsufficientFunds = 1059,
    NotAuthenticated = 1074,
    InternalServerError = 1110,
    UnknownCall = 1136,
    /// Asked too often for now; the reply says how long to wait.
    TooManyTries = 1199,
};

/// Ends a call with an error reply and undoes whatever it had changed.
struct CallError : std::runtime_error {
    CallError(ErrorCode code, const std::string& message, Millis retryAfter = 0, bool isBusy = false)
        : std::runtime_error(message), Code(code), RetryAfter(retryAfter), IsBusy(isBusy) {}

    /// A refusal for want of room, which says nothing of the caller's own tries: the caller may make the call again
    /// by itself after `RetryAfter`.
    static CallError Busy(const std::string& message, Millis retryAfter) {
        return {ErrorCode::TooManyTries, message, retryAfter, true};
    }

    ErrorCode Code;
    /// How long the caller should leave the call before it makes it again; 0 when waiting would change nothing.
    Millis RetryAfter;
    /// Whether the backend is too busy for the call, rather than the call's own tries too many.
    bool IsBusy;
};

/// Refuses the call as invalid unless `condition` holds.
inline void Require(bool condition, const char* complaint) {
    if (!condition)
        throw CallError(ErrorCode::InvalidParams, complaint);
}

} // namespace vantrel::server
