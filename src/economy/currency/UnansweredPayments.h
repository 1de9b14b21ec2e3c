#pragma once

#include "engine/core/Application.h"

#include <string>

namespace vantrel {

/// Gem payments that have had no reply. The backend may have taken the gems all the same, so the managers ask it what
/// became of them, and those that follow a journey go on asking.
struct UnansweredPayments {
    static UnansweredPayments& Instance() { return App().Store<UnansweredPayments>(); }

    bool IsBalanceInDoubt = false;
    std::string UnlockSectorId;   ///< The sector whose unlock was skipped.
    std::string ResearchSectorId; ///< The sector whose research was skipped.
};

} // namespace vantrel
