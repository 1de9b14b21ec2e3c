/*
 * Forwards to the ZLogger in the application's store, with a channel's enum value turned into the
 * name that the logger searches by.
 */
#include "framework/log/ZLog.h"

#include "engine/core/Application.h"

namespace vantrel::ZLog {
namespace {

ZLogger& Logger() {
    return App().Store<ZLogger>();
}

} // namespace

void Log(std::string_view log, ZLogName name, LogType level) {
    Logger().Log(log, ToString(name), level);
}

void Warning(std::string_view log, ZLogName name) {
    Logger().Warning(log, ToString(name));
}

void Error(std::string_view log, ZLogName name) {
    Logger().Error(log, ToString(name));
}

void Register(ZLogName name, ZLogState state, Color color) {
    // The braces make a ZLogConfig, so this calls the overload below and not itself.
    Register({ToString(name), state, color});
}

void Register(ZLogConfig logConfig) {
    Logger().RegisterLog(std::move(logConfig));
}

void UnRegister(ZLogName name) {
    Logger().UnRegisterLog(ToString(name));
}

std::string GetLogs() {
    return Logger().GetLogs();
}

} // namespace vantrel::ZLog
