#pragma once

#include "engine/core/Application.h"
#include "engine/core/Shared.h"

namespace vantrel {

/// Behaviour that an A/B test puts in place of the game's own.
class IABStrategy {
public:
    virtual ~IABStrategy() = default;
};

/// Reads one test and may choose a strategy, which it then keeps for the rest of the run. Without one the game behaves
/// as usual, and a selector's operations do nothing.
class ABStrategySelector {
public:
    virtual ~ABStrategySelector() = default;

    void Init() { OnInit(); }
    bool HasStrategy() const { return static_cast<bool>(_strategy); }

    template <class T>
    Shared<T> GetStrategy() const {
        return _strategy.As<T>();
    }

protected:
    virtual void OnInit() = 0;

    Shared<IABStrategy> _strategy;
};

namespace ABStrategySelectorFactory {

/// The run's one selector of that type, after it has had another chance to choose.
template <class T>
T& Create() {
    T& selector = App().Store<T>();
    selector.Init();
    return selector;
}

} // namespace ABStrategySelectorFactory
} // namespace vantrel
