#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Node.h"

namespace vantrel {

/// The sides of a node that follow what it holds.
NAMED_ENUM(Fit, None, Width, Height, Both);

/// Base of the components that size and place nodes. Late in each frame they look for changes, and only then write.
class Layout : public Component {
public:
    /// Lays out a node and all below it now, active or not, so that their sizes can be read.
    static void Rebuild(vantrel::Node& top);

protected:
    /// Brings the nodes up to date. False when nothing that it depends on has changed since the last time.
    virtual bool Refresh() = 0;
    /// Makes the next Refresh do its work, whatever has changed.
    virtual void Forget() = 0;

    void OnEnable() override;
    /// Gives the node's fitted sides that size.
    void FitTo(Fit fit, Vec2 size);

private:
    class Runner;

    bool _isRunning = false;
};

} // namespace vantrel
