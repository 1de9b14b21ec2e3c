#pragma once

#include "engine/core/Shared.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

class ZMiniGame;

/// Keeps the mini-games, and knows the one that runs.
class ZMiniGameManager : public ZManager {
public:
    void RegisterMiniGame(Shared<ZMiniGame> miniGame) { _miniGameList.push_back(std::move(miniGame)); }
    /// Empty for an unknown id.
    Shared<ZMiniGame> GetMiniGame(std::string_view id) const;

    /// The one that runs or ran last; empty at first.
    const Shared<ZMiniGame>& CurrentMiniGame() const { return _currentMiniGame; }
    void SetMiniGame(Shared<ZMiniGame> miniGame) { _currentMiniGame = std::move(miniGame); }

    void StartMiniGame(std::string_view id) { OnStartMiniGame(id); }
    void StopMiniGame() { OnStopMiniGame(); }

private:
    virtual void OnStartMiniGame(std::string_view id) = 0;
    virtual void OnStopMiniGame() = 0;

    SharedList<ZMiniGame> _miniGameList;
    Shared<ZMiniGame> _currentMiniGame;
};

} // namespace vantrel
