#pragma once

#include "data/ads/AdPlacementName.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"

namespace vantrel {

struct OnClaimAdWithHCSuccessEventArgs;

/// Buys an advertisement's reward with gems. It waits for the backend's answer even if its popup is closed meanwhile,
/// as by a pause, since the gems are taken either way.
class GemClaim final : public Object {
public:
    enum class Answer { Paid, NotEnoughGems, Failed };

    static int Price(AdPlacementName placement);

    /// By the time of Paid, the gem balance is the backend's.
    void Request(AdPlacementName placement, std::function<void(Answer)> onAnswer);
    bool IsPending() const { return static_cast<bool>(_onAnswer); }
    /// The last request failed, but may have been paid. Another one then costs nothing.
    bool MayBePaid() const { return _mayBePaid; }

private:
    void OnSuccess(const OnClaimAdWithHCSuccessEventArgs& e);
    void OnFailed();
    void Finish(Answer answer);

    std::function<void(Answer)> _onAnswer;
    bool _mayBePaid = false;
};

} // namespace vantrel
