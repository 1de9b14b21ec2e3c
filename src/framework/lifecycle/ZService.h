#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Something that faces outward: the backend, analytics, ads. Its owner builds all services before it begins any.
class IZService {
public:
    void Build() { OnBuild(); }
    void Begin() { OnBegin(); }
    void End() { OnEnd(); }

protected:
    virtual ~IZService() = default;

    virtual void OnBuild() {}
    virtual void OnBegin() {}
    virtual void OnEnd() {}
};

class ZService : public Object, public IZService {};

/// A service that lives on a node.
class ZServiceBehaviour : public Component, public IZService {};

} // namespace vantrel
