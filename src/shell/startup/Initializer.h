#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "shell/InitializerFailReason.h"

#include <string>

namespace vantrel {

class InitializerChain;

struct InitializerManagerFailEventArgs {
    InitializerFailReason FailReason{};
    std::string Detail; ///< What went wrong, where the reason alone does not say.
};

/// One step of a start-up chain. It starts a piece of work, and ends with InitNext or OnFail. It may be run again.
class Initializer : public Object {
public:
    std::string_view Name() const { return _name; }

    /// What the step throws fails the chain.
    virtual void Init();
    /// Milliseconds from the latest start to its completion.
    double CalculateInitializeDuration() const { return (_initCompleteTime - _initStartTime).TotalMilliseconds(); }

protected:
    explicit Initializer(std::string_view name) : _name(name) {}

    virtual void OnInit() = 0;

    void InitNext();
    /// Runs the chain's steps again from the latest `Step` before this one, and so this one again after them.
    template <class Step>
    void InitAgainFrom() {
        InitAgainFrom([](const Initializer& step) { return dynamic_cast<const Step*>(&step) != nullptr; });
    }
    void OnFail(InitializerFailReason reason, std::string detail = {});
    /// Logs the text after the step's name.
    void Log(std::string_view text) const;

private:
    friend class InitializerChain;

    void InitAgainFrom(bool (*isStep)(const Initializer&));

    std::string_view _name;
    InitializerChain* _chain = nullptr;
    Initializer* _nextInitializer = nullptr;
    DateTime _initStartTime;
    DateTime _initCompleteTime;
};

} // namespace vantrel
