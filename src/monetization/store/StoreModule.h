#pragma once

#include "engine/core/Object.h"

namespace vantrel {

/// One of the store service's jobs. It is begun and ended with the service, many times.
class StoreModule : public Object {
public:
    void Begin() { OnBegin(); }
    void End() { OnEnd(); }

protected:
    virtual void OnBegin() = 0;
    virtual void OnEnd() = 0;
};

} // namespace vantrel
