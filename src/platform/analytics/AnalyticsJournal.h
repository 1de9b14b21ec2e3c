#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"

namespace vantrel {

NAMED_ENUM(AnalyticsSink, Firebase, Adjust, AppsFlyer, Facebook);

/// One event as its service would receive it.
struct AnalyticsRecord {
    AnalyticsSink Sink{};
    std::string Name;
    Json Parameters = Json::Object();
    Json::Members Details; ///< What the service takes besides parameters.
};

/// Where the analytics stand-ins put their events: a line of JSON each, in one file per service. Nothing leaves the
/// machine. A full file replaces its one predecessor, so a service never takes more than twice the limit.
class AnalyticsJournal {
public:
    static constexpr size_t MAX_FILE_BYTES = 1 << 20;

    /// Without a data folder nothing is written.
    explicit AnalyticsJournal(const std::string& dataFolder, size_t maxFileBytes = MAX_FILE_BYTES);

    static AnalyticsJournal& Instance();

    Event<AnalyticsRecord> OnRecord;

    /// Never throws for a file that cannot be written: the console gets one warning and the event is dropped.
    void Record(const AnalyticsRecord& record);

private:
    bool Append(AnalyticsSink sink, const std::string& line) const;
    /// Adds the line at the end of the open file whole or not at all, after mending a tail that holds part of one.
    static bool AppendWhole(int file, const std::string& line);

    std::string _folder;
    size_t _maxFileBytes;
    bool _hasWarned = false;
};

/// The same in every run on this machine, and of no use to any other program.
std::string DeviceUniqueIdentifier();

} // namespace vantrel
