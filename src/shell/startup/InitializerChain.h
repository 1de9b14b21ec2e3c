#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "shell/startup/Initializer.h"

#include <optional>
#include <vector>

namespace vantrel {

/// Base of what owns start-up steps and runs them one after the other.
class InitializerChain : public Component {
public:
    Event<> OnReadyEvent;
    /// The chain has stopped for good.
    Event<InitializerManagerFailEventArgs> OnFailEvent;

    /// Why the latest run stopped, for whoever begins to listen after that.
    const std::optional<InitializerManagerFailEventArgs>& Failure() const { return _failure; }

protected:
    explicit InitializerChain(std::string_view name) : _name(name) {}

    template <class... Step>
    void Append() {
        (Append(std::make_unique<Step>()), ...);
    }

    Initializer& Append(std::unique_ptr<Initializer> step);
    const std::vector<std::unique_ptr<Initializer>>& Steps() const { return _steps; }

    void Run(std::string_view phase);
    /// Heard before the next step starts.
    virtual void OnInitializerReady(const Initializer& step);
    /// After the last step.
    virtual void Complete() { OnReadyEvent(); }
    void StartPhase(std::string_view phase);
    void CompletePhase() const;

private:
    friend class Initializer;

    void OnInitializerFail(const InitializerManagerFailEventArgs& args);
    void Log(std::string_view text) const;

    std::string_view _name;
    std::string_view _phase;
    std::vector<std::unique_ptr<Initializer>> _steps;
    std::optional<InitializerManagerFailEventArgs> _failure;
};

} // namespace vantrel
