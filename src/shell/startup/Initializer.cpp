/*
 * Runs the start-up steps as a linked sequence in which a step starts its successor from within
 * its own InitNext. The chain hears of a step's completion before the successor begins, and a
 * failure goes to the chain without starting one.
 */
#include "shell/startup/Initializer.h"

#include "engine/core/Console.h"
#include "engine/core/Error.h"
#include "framework/log/ZLog.h"
#include "shell/startup/InitializerChain.h"

#include <fmt/format.h>

#include <algorithm>

namespace vantrel {

void Initializer::Init() {
    _initStartTime = DateTime::UtcNow();
    Log("OnInit");
    // Catches what OnInit throws while it runs, not what a handler throws later from an answer. A
    // successor started from within has its own catch, so its exception is reported there.
    try {
        OnInit();
    } catch (const std::exception& exception) {
        Console::Exception(exception);
        OnFail(InitializerFailReason::StepFail, exception.what());
    }
}

void Initializer::InitNext() {
    _initCompleteTime = DateTime::UtcNow();
    _chain->OnInitializerReady(*this);
    if (_nextInitializer)
        _nextInitializer->Init();
}

void Initializer::InitAgainFrom(bool (*isStep)(const Initializer&)) {
    const auto& steps = _chain->Steps();
    const auto self = std::ranges::find(steps, this, &std::unique_ptr<Initializer>::get);
    // Searches backwards from the step just before this one, so the nearest match wins: in A, B,
    // C, D, a call from D looks at C, then B, then A.
    const auto from = std::find_if(std::make_reverse_iterator(self), steps.rend(),
                                   [isStep](const std::unique_ptr<Initializer>& step) { return isStep(*step); });
    if (from == steps.rend())
        throw Error(fmt::format("{} has no step before it to run again from", _name));
    (*from)->Init();
}

void Initializer::OnFail(InitializerFailReason reason, std::string detail) {
    _chain->OnInitializerFail({.FailReason = reason, .Detail = std::move(detail)});
}

void Initializer::Log(std::string_view text) const {
    ZLog::Log(fmt::format("{}: {}", _name, text), ZLogName::Initializer);
}

} // namespace vantrel
