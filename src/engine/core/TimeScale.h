#pragma once

namespace vantrel {

/// How fast frame time runs: `App().Store<TimeScale>().Factor = 5`. The date keeps its own pace.
struct TimeScale {
    float Factor = 1;
};

} // namespace vantrel
