#pragma once

#include "engine/scene/Binder.h"

namespace vantrel {

/// A piece of the interface that is shown and hidden. Neither verb is guarded: repeating one repeats its steps.
class ZControl : public Component {
public:
    /// False until the first Show, whatever the template says of the node.
    bool Visible() const { return _visible; }

    virtual void Show();
    virtual void Hide();

protected:
    virtual void OnShow() {}
    /// Runs while the control is still visible and active.
    virtual void OnHide() {}

    bool _visible = false;
};

} // namespace vantrel
