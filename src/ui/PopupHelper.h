#pragma once

namespace vantrel {

struct WorkerDbo;
struct WorkerPopupData;

namespace PopupHelper {

/// For any worker of the planet that is shown. The record's callbacks last as long as that planet.
WorkerPopupData GetWorkerPopupData(const WorkerDbo& workerDbo);

} // namespace PopupHelper
} // namespace vantrel
