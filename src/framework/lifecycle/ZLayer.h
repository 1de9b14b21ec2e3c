#pragma once

#include "engine/core/Object.h"

#include <memory>

namespace vantrel {

/// One storey of the running game: the managers, or the game states above them.
class ZLayer : public Object {
public:
    /// Set by the layer itself once it has begun. End leaves it alone.
    bool Initialized = false;

    void Begin() { OnBegin(); }
    /// After the application returns from the background.
    void ReBegin() { OnReBegin(); }
    void End() { OnEnd(); }

protected:
    virtual void OnBegin() = 0;
    virtual void OnReBegin() = 0;
    virtual void OnEnd() = 0;
};

namespace ZLayerFactory {

template <class T>
std::unique_ptr<T> CreateLayer() {
    return std::make_unique<T>();
}

} // namespace ZLayerFactory
} // namespace vantrel
