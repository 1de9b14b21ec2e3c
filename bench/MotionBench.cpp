/*
 * Times one 1/60 s step of a bare scene in which 300 nodes move, by tweens in one benchmark and by
 * looping animator clips in the other. Each builds its nodes before the timed loop, and nothing is
 * drawn.
 */
#include "engine/animation/Tween.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

#include <benchmark/benchmark.h>

namespace vantrel {
namespace {

struct Stage {
    Node& Build(std::string xml) {
        Templates::Instance().Add("Stage", std::move(xml));
        return Instantiate("Stage", Game.Scene().Root());
    }

    void Run(benchmark::State& state) {
        for ([[maybe_unused]] auto frame : state)
            Game.Step(1.0f / 60);
    }

    // Declared before Game, whose initialiser reads it: members are built in the order of
    // declaration.
    VirtualClock Clock{DateTime::FromCalendar(2026, 3, 1)};
    Application Game{{.AssetsFolder = VANTREL_ASSETS_DIR}, std::make_shared<GameClock>(Clock)};
};

void Step300Tweens(benchmark::State& state) {
    Stage stage;
    Node& top = stage.Build(R"(<node anchor="fill"><node anchor="fill"><node repeat="300"/></node></node>)");
    // Child(0) is the inner filling node, so its children are the 300 repeated ones. They loop
    // because a finished tween would leave later iterations less to step.
    for (const auto& node : top.Child(0).Children())
        Tweens::LocalMoveX(*node, 500, 4).Ease(Ease::Linear).Loops();
    stage.Run(state);
}
BENCHMARK(Step300Tweens)->Unit(benchmark::kMicrosecond);

void Step300LoopingAnimators(benchmark::State& state) {
    Stage stage;
    stage.Build(R"(<node><node repeat="300" component="Animator" play="Work">
                     <clip name="Work" length="1" loop="true" random-start="true">
                       <track scale="1; 1.1 0.9; 1" rotation="-5; 5; -5"/></clip></node></node>)");
    stage.Run(state);
}
BENCHMARK(Step300LoopingAnimators)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vantrel
