#pragma once

#include "engine/core/DateTime.h"
#include "minigame/framework/ZMiniGame.h"

namespace vantrel {

class ClawMachineMiniGameController;
struct ClawMachineMiniGameData;

/// The claw machine as a mini-game: it builds the screen for a visit, and reports the visit.
class ClawMachineMiniGame final : public ZMiniGame {
public:
    std::string GetId() const override;

private:
    void OnSetData(const Shared<ZMiniGameData>& data) override;
    void OnStartGame() override;
    void OnInitializeMVC(Node& parent) override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnSaveData() override;
    void OnCompleteGame() override;
    void OnEnd() override;

    Shared<ClawMachineMiniGameData> _miniGameData;
    Shared<ClawMachineMiniGameController> _miniGameController; ///< From Begin on.
    DateTime _playStartTime;
};

} // namespace vantrel
