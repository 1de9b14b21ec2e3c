#pragma once

#include "engine/host/HeadlessHost.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

#include <gmock/gmock.h>

namespace vantrel {

/// A running application with an empty scene, on a virtual clock. A callback that throws fails the test.
/// The fixture is an Object, so a test can subscribe with `this`.
class EngineTest : public testing::Test, public Object {
protected:
    static constexpr float FRAME = HeadlessHost::FRAME;

    EngineTest();
    ~EngineTest() override;

    /// Ends the application like a killed process and starts another; with no folder its preferences start empty.
    void StartApplication(const std::string& dataFolder = {});
    /// Quits the application for good, as the test ends: before a folder that it saves in goes.
    void EndApplication() { _host.reset(); }

    void RunFrames(int count, float frameTime = FRAME) { Host().RunFrames(count, frameTime); }
    void RunFor(double seconds) { Host().RunFor(seconds); }
    /// Runs frames until the condition holds; false when it still does not after the limit.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30) {
        return Host().RunUntil(condition, limitSeconds);
    }

    /// Real input on the active node of that name or path. What a player could not do throws.
    void Tap(std::string_view name) { Host().Tap(Find(name)); }
    void Drag(std::string_view name, Vec2 distance, double seconds = 0.3) {
        Host().Drag(Find(name), distance, seconds);
    }
    void Type(std::string_view text) { Host().Type(text); }
    void Screenshot(const std::string& path) { Host().Screenshot(path); }
    HeadlessHost& Host() { return *_host; }

    static Node& Root() { return App().Scene().Root(); }
    static Node& Find(std::string_view name) { return HeadlessHost::Find(name); }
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
    std::optional<HeadlessHost> _host;
    int _templateCount = 0;
};

} // namespace vantrel
