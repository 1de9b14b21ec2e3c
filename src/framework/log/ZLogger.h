#pragma once

#include "engine/core/Console.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace vantrel {

enum class ZLogState { Enable, Disable };

/// One registered channel.
struct ZLogConfig {
    std::string Name;
    ZLogState State = ZLogState::Enable;
    vantrel::Color Color{0, 0, 0, 0};
};

/// Prints by channel and keeps a bounded history. Of two registrations of one name, the first counts.
class ZLogger {
public:
    static constexpr size_t MAX_LOG = 10'000;

    ZLogger() { _logs.reserve(MAX_LOG); }

    void Log(std::string_view log, std::string_view name, LogType level);
    void Warning(std::string_view log, std::string_view name) { Log(log, name, LogType::Warning); }
    void Error(std::string_view log, std::string_view name) { Log(log, name, LogType::Error); }

    void RegisterLog(ZLogConfig logConfig) { _logData.push_back(std::move(logConfig)); }
    void UnRegisterLog(std::string_view name);

    /// In slot order: once the history has wrapped, the newest entries come first.
    std::string GetLogs() const;

private:
    bool AllowLog(std::string_view name) const;
    const ZLogConfig* GetLog(std::string_view name) const;
    std::string GetLogText(std::string_view log, std::string_view name) const;
    static std::string GetPrefix();
    void AddLog(std::string_view log);

    std::vector<ZLogConfig> _logData;
    std::vector<std::string> _logs;
    size_t _counter = 0;
};

} // namespace vantrel
