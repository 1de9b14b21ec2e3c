#pragma once

#include "framework/log/ZLog.h"

/// The booster manager's lines, each under its name.
namespace vantrel::BoosterLog {

inline void Log(std::string_view text) {
    ZLog::Log(fmt::format("BoosterManager: {}", text), ZLogName::Booster);
}

inline void Error(std::string_view text) {
    ZLog::Error(fmt::format("BoosterManager: {}", text), ZLogName::Booster);
}

/// Logs a command's reply, and answers whether it has data.
inline bool Reply(std::string_view command, const auto& data) {
    Log(fmt::format("OnRequestSuccess_{}", command));
    if (!data)
        Error(fmt::format("OnRequestSuccess_{}: command.Response.Data is NULL!", command));
    return static_cast<bool>(data);
}

} // namespace vantrel::BoosterLog
