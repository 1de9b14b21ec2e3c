#pragma once

#include "debug/DebugOptions.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/scene/Scene.h"
#include "support/game/GameTest.h"

namespace vantrel {

/// Runs the debug options as the panel and `debug OPTION` do, in the real game.
class DebugOptionsTest : public GameTest {
protected:
    /// An option, and a sign of what it does. The sign must be missing before the option runs, so that it is the
    /// option's own; `Prepare` may take it away first.
    struct Effect {
        std::string_view Option;
        std::function<bool()> IsSeen;
        Action Prepare{};
    };

    void Debug(std::string_view name) {
        ASSERT_TRUE(RunUntil(DebugOptions::IsGameReady));
        DebugOptions::Current().Get(name).Run();
        RunFrames(2);
    }

    /// Each in turn, allowing it a few seconds to be seen.
    void ExpectEffects(std::initializer_list<Effect> effects) {
        for (const Effect& effect : effects) {
            SCOPED_TRACE(effect.Option);
            if (effect.Prepare)
                effect.Prepare();
            EXPECT_FALSE(effect.IsSeen());
            Debug(effect.Option);
            EXPECT_TRUE(RunUntil(effect.IsSeen, 5));
        }
    }

    static double Cash() { return Managers().Currency->SoftCurrencyValue(); }
    static bool IsShown(std::string_view name) { return App().Scene().Find(name) != nullptr; }
};

} // namespace vantrel
