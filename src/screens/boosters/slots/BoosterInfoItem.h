#pragma once

#include "data/booster/BoosterDbo.h"
#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class Text;

struct BoosterInfoItemData {
    Shared<BoosterGroupDbo> ActiveBooster;
};

/// A running group's row in the info popup.
class BoosterInfoItem final : public ZBehaviour<BoosterInfoItemData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override { Refresh(); }
    void OnRefresh() override;

    Ref<Text> _txtTotalMultiplier;
    Ref<Text> _txtTotalDuration;
};

} // namespace vantrel
