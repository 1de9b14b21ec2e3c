/*
 * Declares a tooltip whose data is a single text to show.
 */
#pragma once

#include "framework/ui/ZTooltip.h"

namespace vantrel {

struct DefaultTooltipData {
    std::string Info;
};

class DefaultTooltip final : public ZTooltip<DefaultTooltipData> {
private:
    void OnInit() override;
};

} // namespace vantrel
