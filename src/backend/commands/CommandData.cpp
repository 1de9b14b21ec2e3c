#include "backend/commands/CommandData.h"

#include "engine/core/Console.h"
#include "framework/util/ZTimeUtil.h"

namespace vantrel {

void ReadUnixTime(JsonFields& json, std::string_view key, DateTime& time) {
    std::optional<std::int64_t> milliseconds;
    json(key, milliseconds);
    time = ZTimeUtil::FromUnixTime(milliseconds.value_or(0));
}

void LogDataIsNull(std::string_view commandName) {
    Console::Log(fmt::format("GameDataLoading Process: OnRequestSuccess_{}: DATA IS NULL", commandName));
}

} // namespace vantrel
