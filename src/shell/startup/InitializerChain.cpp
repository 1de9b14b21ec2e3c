/*
 * Links each start-up step to its successor, so that a run only has to start the first one. The
 * report of the last step closes the phase and completes the chain, while a failure is stored
 * before its listeners hear of it.
 */
#include "shell/startup/InitializerChain.h"

#include "engine/core/Console.h"

#include <fmt/format.h>

namespace vantrel {

Initializer& InitializerChain::Append(std::unique_ptr<Initializer> step) {
    step->_chain = this;
    if (!_steps.empty())
        _steps.back()->_nextInitializer = step.get();
    return *_steps.emplace_back(std::move(step));
}

void InitializerChain::Run(std::string_view phase) {
    StartPhase(phase);
    // Cleared before the first step starts, since that step may fail before Init returns. The
    // chain must hold at least one step by now.
    _failure.reset();
    _steps.front()->Init();
}

void InitializerChain::OnInitializerReady(const Initializer& step) {
    if (&step != _steps.back().get())
        return;
    CompletePhase();
    Complete();
}

void InitializerChain::OnInitializerFail(const InitializerManagerFailEventArgs& args) {
    Log(fmt::format("FAIL: Reason: {}", ToString(args.FailReason)));
    _failure = args;
    OnFailEvent(args);
}

void InitializerChain::StartPhase(std::string_view phase) {
    _phase = phase;
    Log(fmt::format("StartPhase: {}", _phase));
}

void InitializerChain::CompletePhase() const {
    Log(fmt::format("CompletePhase: {}", _phase));
}

void InitializerChain::Log(std::string_view text) const {
    Console::Log(fmt::format("<color=yellow>{}: {}</color>", _name, text));
}

} // namespace vantrel
