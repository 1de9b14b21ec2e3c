#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// A piece of gameplay logic. Each verb is called on all managers before the next verb is called on any.
class IZManager {
public:
    void Build() { OnBuild(); }
    void Begin() { OnBegin(); }
    void Register() { OnRegister(); }
    /// After the application returns from the background.
    void ReBegin() { OnReBegin(); }
    void End() { OnEnd(); }

protected:
    virtual ~IZManager() = default;

    virtual void OnBuild() {}
    virtual void OnBegin() {}
    virtual void OnRegister() {}
    virtual void OnReBegin() {}
    virtual void OnEnd() {}
};

/// Made anew each time the application layer begins.
class ZManager : public Object, public IZManager {};

/// A manager that lives on a node, and so is built and begun again after an End.
class ZManagerBehaviour : public Component, public IZManager {};

} // namespace vantrel
