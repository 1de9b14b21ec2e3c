/*
 * Gathers what is needed to look into a running game in one new folder: the log, the current call
 * stack, the repositories and the A/B tests.
 */
#include "debug/DataExporter.h"

#include "backend/ServiceContainer.h"
#include "data/RepositoryManager.h"
#include "engine/core/Files.h"
#include "framework/log/ZLog.h"
#include "framework/util/ZTimeUtil.h"
#include "services/abtesting/ABTestingService.h"

#include <execinfo.h>

namespace vantrel::DataExporter {
namespace {

/// A line for each call, as a file and an offset that addr2line reads.
std::string StackTrace() {
    std::array<void*, 128> calls{};
    // Keeps at most 128 frames; in a deeper stack the outermost callers are cut off.
    const int count = backtrace(calls.data(), static_cast<int>(calls.size()));
    // The strings share one malloc block with the pointer array, so a single free releases
    // everything.
    const std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(calls.data(), count), &std::free);
    return lines ? fmt::format("{}\n", fmt::join(lines.get(), lines.get() + count, "\n")) : "";
}

} // namespace

void ExportLogs() {
    const std::string folder = fmt::format("{}/ExportedData_{}", App().Settings().DataFolder,
                                           static_cast<std::int64_t>(ZTimeUtil::GetUnixTimeNow()));
    WriteFile(folder + "/_ZLog.txt", ZLog::GetLogs());
    WriteFile(folder + "/_StackTrace_Log.txt", StackTrace());
    RepositoryManager::ExportRepositories(folder);
    Services().ABTesting->ExportABTestingRepository(folder);
}

} // namespace vantrel::DataExporter
