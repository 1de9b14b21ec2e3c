#pragma once

#include "engine/animation/Animator.h"

namespace vantrel {

/// A pair of doors that shut over the screen, with a lock that spins until the work behind them is done.
class LoadingPanel final : public Component, public ClipListener {
public:
    void Bind(Binder& scene) override;

    /// Calls back once the screen is covered.
    void StartTransition(Action onCovered);
    /// Does nothing unless the panel is open.
    void StopTransition();

    void OnClipEvent(std::string_view name) override;

private:
    void Update() override;

    Ref<Animator> _animator;
    Ref<vantrel::Node> _lock;
    Action _onCovered;
    bool _isLoading = false;
};

} // namespace vantrel
