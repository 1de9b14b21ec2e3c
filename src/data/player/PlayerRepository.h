#pragma once

#include "data/CommonRepository.h"
#include "data/RequiredFields.h"

namespace vantrel {

struct PlayerDbo {
    DateTime LastOnlineTime; ///< When the game was last paused or left, in local time.
    DateTime LastOnlineTimeUTC;
    float OnlineTimeCounter = 0; ///< Seconds of play towards the next step.
    double OnlineTimeCounterStep = 0;
    double InternetNotConnectedTimeCounterStep = 0;
    double InternetConnectedTimeCounterStep = 0;
    int GameOpenCount = 0; ///< Stops counting once the prediction tag has been sent.
    int SessionCountAfterProductTutorial = 0;
    bool FIAPInitalized = false; ///< Something has been bought for real money.

    void Fields(auto& json) {
        json(FIELDS(LastOnlineTime, LastOnlineTimeUTC, OnlineTimeCounter, OnlineTimeCounterStep,
                    InternetNotConnectedTimeCounterStep, InternetConnectedTimeCounterStep, GameOpenCount,
                    SessionCountAfterProductTutorial, FIAPInitalized));
    }
};

struct PlayerCollection : EntityCollection {
    Shared<PlayerDbo> Player;

    void Fields(auto& json) { Required(json, FIELDS(Player)); }
};

extern template class ZRepository<PlayerCollection>;

class PlayerRepository final : public CommonRepository<PlayerCollection> {};

} // namespace vantrel
