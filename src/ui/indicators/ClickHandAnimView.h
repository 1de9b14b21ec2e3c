#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Animator;

/// A hand that taps at its node's pivot. Its template is "ClickHand".
class ClickHandAnimView final : public Component {
public:
    void Bind(Binder& scene) override;

    bool Visible() const { return _visible; }
    /// From the start of its gesture.
    void Show();
    void Hide();

private:
    Ref<Animator> _animator;
    Ref<vantrel::Node> _container;
    bool _visible = false;
};

} // namespace vantrel
