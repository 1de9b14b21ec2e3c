#include "shell/startup/Initializer.h"

#include "engine/core/Console.h"
#include "framework/log/ZLog.h"
#include "shell/startup/InitializerChain.h"

#include <fmt/format.h>

namespace vantrel {

void Initializer::Init() {
    _initStartTime = DateTime::UtcNow();
    Log("OnInit");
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

void Initializer::OnFail(InitializerFailReason reason, std::string detail) {
    _chain->OnInitializerFail({.FailReason = reason, .Detail = std::move(detail)});
}

void Initializer::Log(std::string_view text) const {
    ZLog::Log(fmt::format("{}: {}", _name, text), ZLogName::Initializer);
}

} // namespace vantrel
