/*
 * Drives whole runs of the game through a headless host or an SDL window host and checks which
 * pauses and quits the application hears of, what it draws first, and how command lines and window
 * sizes are settled. The callback given to a host sets up the application that it starts, so
 * listeners and scenes are added there. Time comes from the fixture's clock, which the tests move
 * by hand. A window host's `Run` holds the test until a signal or a close event, so each of those
 * tests ends its own run from an update.
 */
#include "engine/core/Files.h"
#include "engine/host/CommandLine.h"
#include "engine/host/Window.h"
#include "engine/host/WindowHost.h"
#include "engine/input/Device.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "support/engine/EngineTest.h"

#include <SDL.h>

#include <csignal>

namespace vantrel {
namespace {

using testing::ElementsAre;

class HostTest : public EngineTest {
protected:
    /// Notes the running application's pauses and its quit, each with the minute that its clock shows.
    void Listen() {
        App().OnPause.Add(this, [this](bool paused) { Note(paused ? "pause" : "resume"); });
        App().OnQuit.Add(this, [this] { Note("quit"); });
    }

    // The minute is read as the event arrives, so a note also shows what time the game believed it
    // was: "resume 10" means that ten minutes had been counted by then.
    void Note(std::string_view what) { Notes.push_back(fmt::format("{} {}", what, DateTime::UtcNow().Minute())); }

    std::vector<std::string> Notes;
};

TEST_F(HostTest, OnlyARestartQuitsAndBothKeepWhatWasSaved) {
    const TemporaryFolder folder;
    // The setup runs again for each start, the first, the restart's and the kill's, so `Starts`
    // reaches 3 and every new application gets listeners of its own.
    HeadlessHost host({.DataFolder = folder.Path()}, Clock, [this] {
        Listen();
        Prefs().SetInt("Starts", Prefs().GetInt("Starts") + 1);
    });
    host.Start();
    host.Away(60);
    host.Restart(120);
    host.RunFrames(1);
    // A kill leaves the application no moment to react, so it adds no note, yet the count saved
    // before it must still be there.
    host.Kill(60);
    EXPECT_THAT(Notes, ElementsAre("pause 0", "resume 1", "quit 1"));
    EXPECT_EQ(Prefs().GetInt("Starts"), 3);
    // 60 + 120 + 60 seconds make minute 4, as the fixture's clock outlives each application.
    EXPECT_EQ(DateTime::UtcNow().Minute(), 4);
}

TEST_F(HostTest, SleepIsAPauseAtTheLastFrameAndASignalIsQuit) {
    // SDL reads these names as it starts video and audio, so they are set before the host exists.
    // The run then needs neither a display nor a sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    WindowHost host("Test", App().Settings(), Clock, [this] {
        Listen();
        App().On(Phase::Update).Add(this, [this] {
            // A gap of 20 seconds passes for a slow frame, one of 600 for sleep. Sleep can only be
            // noticed afterwards, yet the pause must carry the time of the last frame, minute 0,
            // and the resume minute 10.
            Clock.Advance(App().FrameCount() == 2 ? 600 : 20);
            // Left to its default action, SIGTERM would end the whole test program; the host has
            // to turn it into a quit.
            if (App().FrameCount() == 3)
                std::raise(SIGTERM);
        });
    });
    host.Run();
    EXPECT_THAT(Notes, ElementsAre("pause 0", "resume 10", "quit 10"));
}

TEST_F(HostTest, ADeviceClockSetForwardBetweenFramesIsNoSleepAndNoTime) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    WindowHost host("Test", App().Settings(), Clock, [this] {
        Listen();
        App().On(Phase::Update).Add(this, [this] {
            // `Shift` moves the device's clock alone, where `Advance` lets time pass. The same 600
            // seconds as in the sleep test must therefore neither pause the game nor change its
            // minute.
            if (App().FrameCount() == 2)
                Clock.Shift(600);
            if (App().FrameCount() == 3)
                std::raise(SIGTERM);
        });
    });
    host.Run();
    EXPECT_THAT(Notes, ElementsAre("quit 0"));
}

/// Makes what it shows as it starts, as a screen's managers do.
struct Easel : Component {
    // Before this has run the node holds nothing to draw, so a frame drawn too early would count
    // no draw calls.
    void Start() override { Instantiate("Canvas", Node()); }
};

REGISTER_COMPONENT(Easel);

TEST_F(HostTest, ANewScreenIsFirstDrawnOnceItHasStarted) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<size_t> strokes; // Of the frame drawn last, as each frame finds it.
    WindowHost host("Test", App().Settings(), Clock, [&] {
        Templates::Instance().Add("Still", "<image tint='#00FF00' anchor='fill'/>");
        Templates::Instance().Add("Canvas", "<image tint='#FF0000' anchor='fill'/>");
        Templates::Instance().Add("Gallery", "<node component='Easel' anchor='fill'/>");
        App().Scene().Load("Still");
        App().On(Phase::Update).Add(this, [&] {
            // An update finds the count of the frame before it, so frames 3 to 6 note the draws of
            // frames 2 to 5. `Gallery` is loaded in frame 3, and a blank frame after that would
            // stand among them as a 0.
            if (App().FrameCount() > 2)
                strokes.push_back(App().Store<RenderStats>().DrawCalls);
            if (App().FrameCount() == 3)
                App().Scene().Load("Gallery");
            if (App().FrameCount() == 6)
                std::raise(SIGTERM);
        });
    });
    host.Run();
    // Drawn as soon as it was loaded, the gallery would have shown nothing for a frame.
    EXPECT_THAT(strokes, ElementsAre(1, 1, 1, 1));
}

TEST_F(HostTest, MinimisingPausesRestoringResumesAndClosingQuits) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL copies a pushed event into its queue, so a local one is enough.
    const auto push = [](SDL_EventType type, SDL_WindowEventID change = SDL_WINDOWEVENT_NONE) {
        SDL_Event event{.window = {.type = type, .event = static_cast<Uint8>(change)}};
        SDL_PushEvent(&event);
    };
    WindowHost host("Test", App().Settings(), Clock, [&] {
        Listen();
        App().On(Phase::Update).Add(this, [&] {
            // The first update minimises the window. Once the pause and resume are noted, the next
            // update closes it.
            if (Notes.empty())
                push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
            else
                push(SDL_QUIT);
        });
    });
    // Updates stop during the pause, so the window has to be restored from the wait itself, or
    // `Run` would not return.
    host.OnPausedWait.Add(this, [&] { push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED); });
    host.Run();
    EXPECT_THAT(Notes, ElementsAre("pause 0", "resume 0", "quit 0"));
}

TEST_F(HostTest, ThePlayerSeesAFailedSaveForAsLongAsItLasts) {
    Prefs().OnWriteFailed("disk full");
    EXPECT_TRUE(App().Scene().Find("SaveWarning"));
    Prefs().OnWriteRecovered();
    RunFrames(1);
    EXPECT_FALSE(App().Scene().Find("SaveWarning"));
}

TEST_F(HostTest, OnlyWebAndMailAddressesAreOpened) {
    Device::Instance().OpenUrl("https://example.com");
    // Had this been opened, it would have replaced the address remembered from the call above.
    Device::Instance().OpenUrl("file:///bin/sh");
    EXPECT_EQ(Device::Instance().LastOpenedUrl(), "https://example.com");
}

TEST(CommandLineTest, RefusesWhatItCannotUse) {
    constexpr CommandLine::Flag FLAGS[] = {{"--data", "DIR"}, {"--help"}};
    // The vector is gone once this returns, so a `CommandLine` must not go back to the array
    // afterwards. The words themselves are literals and last.
    const auto parse = [&](std::vector<const char*> words) {
        return CommandLine(FLAGS, static_cast<int>(words.size()), words.data());
    };
    EXPECT_EQ(parse({"game", "-", "--data", "here"}).Value("--data"), "here");
    EXPECT_THROW(parse({"game", "--dta"}), UsageError);
    EXPECT_THROW(parse({"game", "--data"}), UsageError);
    // A flag that follows is not taken as the missing value.
    EXPECT_THROW(parse({"game", "--data", "--help"}), UsageError);
}

TEST(CommandLineTest, ARefusalIsToldAsWellAsPrintedAndKeepsItsExitCode) {
    constexpr CommandLine::Flag FLAGS[] = {{"--help"}};
    struct Case {
        std::vector<const char*> Words;
        void (*Body)(const CommandLine&);
        int Status;
        std::vector<std::string> Told;
    };
    // The status is 0 when the body returns, 2 for words that the flags do not allow and 1 for an
    // `Error` out of the body.
    const Case cases[] = {
        {{"game"}, [](const CommandLine&) {}, 0, {}},
        {{"game", "--dta"}, [](const CommandLine&) {}, 2, {"unknown flag --dta\nTry 'game --help'."}},
        {{"game"},
         [](const CommandLine&) { throw Error("Another game is already running"); },
         1,
         {"Another game is already running"}},
    };
    for (const Case& run : cases) {
        std::vector<std::string> told;
        const auto tell = [&](const std::string& message) { told.push_back(message); };
        EXPECT_EQ(RunProgram("game", FLAGS, static_cast<int>(run.Words.size()), run.Words.data(), run.Body, tell),
                  run.Status);
        EXPECT_EQ(told, run.Told);
    }
}

TEST(WindowTest, AWindowLargerThanTheDisplayKeepsItsShapeAndFits) {
    struct Case {
        PixelSize Wanted, Room, Fitted;
    };
    // The smaller ratio of room to window scales both sides, and never enlarges: 720x1280 in
    // 1280x1024 is scaled by 1024 / 1280 = 0.8 to 576x1024. Fractions are dropped, 607.5 becoming
    // 607, but no side falls below 1.
    const Case cases[] = {
        {{540, 960}, {1280, 1024}, {540, 960}},   {{1280, 1024}, {1280, 1024}, {1280, 1024}},
        {{720, 1280}, {1280, 1024}, {576, 1024}}, {{1440, 2560}, {1280, 1024}, {576, 1024}},
        {{2000, 500}, {1280, 1024}, {1280, 320}}, {{720, 1280}, {1920, 1080}, {607, 1080}},
        {{720, 1280}, {1000, 1}, {1, 1}},
    };
    for (const auto& [wanted, room, fitted] : cases) {
        const PixelSize size = FitWithin(wanted, room);
        EXPECT_EQ(std::pair(size.Width, size.Height), std::pair(fitted.Width, fitted.Height))
            << wanted.Width << "x" << wanted.Height << " in " << room.Width << "x" << room.Height;
    }
}

} // namespace
} // namespace vantrel
