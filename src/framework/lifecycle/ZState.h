#pragma once

#include "framework/ui/ZBehaviour.h"

namespace vantrel {

/// A mode of the game, such as the main game or the mini-game. The state container calls its verbs.
class ZState : public ZBehaviour<> {
public:
    void Build() { OnBuild(); }
    void Begin() { OnBegin(); }
    /// After the application returns from the background.
    void ReBegin() { OnReBegin(); }
    void End() { OnEnd(); }
    void AddEvents() { OnAddEvents(); }
    void RemoveEvents() { OnRemoveEvents(); }

protected:
    virtual void OnBuild() {}
    virtual void OnBegin() {}
    virtual void OnReBegin() {}
    virtual void OnEnd() {}
    virtual void OnAddEvents() {}
    virtual void OnRemoveEvents() {}
};

} // namespace vantrel
