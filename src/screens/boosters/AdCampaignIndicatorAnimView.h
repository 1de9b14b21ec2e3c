#pragma once

#include "framework/ui/ZAnimation.h"

namespace vantrel {

class ZTimer;

struct AdCampaignIndicatorAnimViewData {};

/// The campaign's megaphone. Between Begin and End it calls out once every `interval` seconds.
class AdCampaignIndicatorAnimView final : public ZAnimation<AdCampaignIndicatorAnimViewData>, public ClipListener {
public:
    void Bind(Binder& scene) override;
    void OnClipEvent(std::string_view name) override;

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnTimerTick();

    int _interval = 1;
    Shared<ZTimer> _timer;
};

} // namespace vantrel
