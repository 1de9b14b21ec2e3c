#pragma once

namespace vantrel::DataExporter {

/// Writes the log, a stack trace and the A/B tests into "ExportedData_<Unix seconds>" in the data folder.
/// Throws at the first file that cannot be written.
void ExportLogs();

} // namespace vantrel::DataExporter
