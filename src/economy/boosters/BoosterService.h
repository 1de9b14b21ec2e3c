#pragma once

#include "framework/lifecycle/ZService.h"
#include "framework/log/ZLog.h"

namespace vantrel {

/// Marks the boosters' part of the start-up and the shutdown in the log.
class BoosterService final : public ZService {
private:
    void OnBuild() override { ZLog::Log("BoosterService.Build", ZLogName::BoosterService); }
    void OnBegin() override { ZLog::Log("BoosterService.Begin", ZLogName::BoosterService); }
    void OnEnd() override { ZLog::Log("BoosterService.End", ZLogName::BoosterService); }
};

} // namespace vantrel
