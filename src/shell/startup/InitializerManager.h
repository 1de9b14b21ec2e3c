#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/SceneSingleton.h"
#include "shell/startup/InitializerChain.h"
#include "shell/startup/StartUpCatchUp.h"

#include <map>

namespace vantrel {

class ZTimer;

struct InitializerInfo {
    int ProcessValue = 0; ///< Percent.
    std::string ProcessInfo;
};

/// Runs the game's first start, from its creation on: the services (pre-init), and then the data (init). The first
/// steps end before anything else in the scene can listen. After a start without the backend, a later login catches up
/// on what the game needs of it.
class InitializerManager final : public InitializerChain, public SceneSingleton<InitializerManager> {
public:
    InitializerManager() : InitializerChain("InitializerManager") {}

    /// A step is done.
    Event<InitializerInfo> OnInitializerReadyEvent;
    /// From here on there are analytics, and a player's id unless the login has failed.
    Event<> OnInitializerManagerPreInitCompletedEvent;

private:
    void Awake() override;
    void OnInitializerReady(const Initializer& step) override;
    void Complete() override;

    void CreateInitializers();
    template <class Step>
    void Add(int percent, std::string_view caption);
    void CompletePreInit();
    void OnLoadingTimerTick();

    std::map<const Initializer*, InitializerInfo> _loadingProcessValueDict;
    size_t _preInitStepCount = 0;
    Shared<ZTimer> _loadingTimer;
    bool _isExceeded = false;
    StartUpCatchUp _catchUp;
};

} // namespace vantrel
