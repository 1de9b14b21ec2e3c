#pragma once

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

#include <gmock/gmock.h>

namespace vantrel {

/// A running application with an empty scene, on a virtual clock. A callback that throws fails the test.
/// The fixture is an Object, so a test can subscribe with `this`.
class EngineTest : public testing::Test, public Object {
protected:
    static constexpr float FRAME = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Ends the application like a killed process and starts another; with no folder its preferences start empty.
    void StartApplication(const std::string& dataFolder = {});

    void RunFrames(int count, float frameTime = FRAME);
    void RunFor(double seconds);
    /// Runs frames until the condition holds; false when it still does not after the limit.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    static Node& Root() { return App().Scene().Root(); }
    /// Instantiates a template that is written in the test.
    Node& Build(std::string xml);

    bool WasLogged(std::string_view text) const;
    /// What callbacks have thrown so far, which then no longer fails the test.
    std::vector<std::string> TakeExceptions() { return std::exchange(_exceptions, {}); }

    VirtualClock Clock;
    std::vector<std::string> ConsoleLines;

private:
    void OnConsoleLine(const ConsoleLine& line);

    std::vector<std::string> _exceptions;
    std::unique_ptr<Application> _application;
    int _templateCount = 0;
};

} // namespace vantrel
