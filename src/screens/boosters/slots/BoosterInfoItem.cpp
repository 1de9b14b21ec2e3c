/*
 * Writes a running group's multiplier and remaining time into its row, reading both from the
 * shared group at each refresh.
 */
#include "screens/boosters/slots/BoosterInfoItem.h"

#include "engine/render/Text.h"
#include "framework/util/ZTimeUtil.h"

namespace vantrel {

REGISTER_COMPONENT(BoosterInfoItem);

void BoosterInfoItem::Bind(Binder& scene) {
    scene("TxtMultiplier", _txtTotalMultiplier)("TxtDuration", _txtTotalDuration);
}

void BoosterInfoItem::OnRefresh() {
    constexpr double AD_CAMPAIGN_MULTIPLIER = 2;
    const BoosterGroupDbo& group = *Data().ActiveBooster;
    // The label goes by the value alone: 2 gives "x2 Cash(Ad Campaign)", 3 gives "x3 Cash Boost".
    _txtTotalMultiplier->SetText(
        fmt::format("x{} Cash{}", group.MultiplierValue,
                    group.MultiplierValue == AD_CAMPAIGN_MULTIPLIER ? "(Ad Campaign)" : " Boost"));
    _txtTotalDuration->SetText(ZTimeUtil::Format(group.TimeLeft, ZTimeFormatStyle::HH_MM_SS));
}

} // namespace vantrel
