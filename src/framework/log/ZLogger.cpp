/*
 * Gates a text by its channel, prints it in the channel's colour and files it in a ring of MAX_LOG
 * slots. A text whose channel is unregistered or disabled reaches neither the console nor the
 * history.
 */
#include "framework/log/ZLogger.h"

#include "engine/core/DateTime.h"
#include "engine/core/Text.h"

namespace vantrel {

void ZLogger::Log(std::string_view log, std::string_view name, LogType level) {
    if (!AllowLog(name))
        return;
    switch (level) {
    case LogType::Error: Console::Error(GetLogText(log, name)); break;
    case LogType::Warning: Console::Warning(GetLogText(log, name)); break;
    case LogType::Notice: Console::Notice(GetLogText(log, name)); break;
    case LogType::Log:
    case LogType::Exception: Console::Log(GetLogText(log, name)); break;
    // Prints nothing, yet the text still goes into the history below.
    case LogType::Assert: break;
    }
    AddLog(log);
}

void ZLogger::UnRegisterLog(std::string_view name) {
    // Removes the first match only, so a second registration of the same name then takes effect.
    if (const auto first = std::ranges::find(_logData, name, &ZLogConfig::Name); first != _logData.end())
        _logData.erase(first);
}

std::string ZLogger::GetLogs() const {
    return Join(_logs, "\n");
}

bool ZLogger::AllowLog(std::string_view name) const {
    const ZLogConfig* config = GetLog(name);
    return config && config->State != ZLogState::Disable;
}

const ZLogConfig* ZLogger::GetLog(std::string_view name) const {
    const auto first = std::ranges::find(_logData, name, &ZLogConfig::Name);
    return first == _logData.end() ? nullptr : &*first;
}

std::string ZLogger::GetLogText(std::string_view log, std::string_view name) const {
    // Needs a registered channel; in Log, AllowLog has made sure of that.
    const Color color = GetLog(name)->Color;
    // 0.5 gives 127.5, rounded to 128 and printed as 80. The clamp keeps each channel to two
    // digits.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}: </color>{}", byte(color.R), byte(color.G), byte(color.B),
                       byte(color.A), name, log);
}

std::string ZLogger::GetPrefix() {
    const DateTime now = DateTime::Now();
    return fmt::format("[{:02}/{:02}/{} - {:02}:{:02}]: ", now.Month(), now.Day(), now.Year(), now.Hour(),
                       now.Minute());
}

void ZLogger::AddLog(std::string_view log) {
    // _counter is the next slot to write: entry 10,001 goes to slot 0, over the oldest.
    if (_counter == MAX_LOG)
        _counter = 0;
    // Until the ring is full, the size equals _counter, so the slot added here is the one written
    // below.
    if (_logs.size() < MAX_LOG)
        _logs.emplace_back();
    // Moved in, not copied: a slot that is copied into keeps the room of the longest line it ever held.
    std::string entry = GetPrefix().append(log);
    _logs[_counter++] = std::move(entry);
}

} // namespace vantrel
