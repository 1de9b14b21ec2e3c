#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"
#include "framework/mvc/ZMvcPart.h"

#include <map>

namespace vantrel {

class Text;
class ZButton;
class ZTimer;
enum class AdVisibilityState;

/// Ten minutes of earnings for a video. The backend keeps its cool-down, which begins before the video does.
class StoreFreeGiftView final : public Component, public ZMvcPart {
public:
    void Bind(Binder& scene) override;

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnRefresh() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void RewardedAdSetState(AdVisibilityState state);
    void RewardedAdTimerStart();
    void OnTimerTick();
    void RewardedAdShowRequest();
    void OnRequestSuccess();
    void RewardedAdGiveReward();
    void OnRewardedAdClosed();

    std::map<AdVisibilityState, Ref<ZButton>> _buttons; ///< One shows at a time.
    Ref<Text> _txtRemainingTime;
    Ref<vantrel::Node> _loadingIcon;
    Shared<ZTimer> _timer; ///< Empty while the store is closed.
    bool _wasWatched = false;
};

} // namespace vantrel
