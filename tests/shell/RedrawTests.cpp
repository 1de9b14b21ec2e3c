#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "support/engine/EachWidth.h"
#include "support/game/GameTest.h"

namespace vantrel {
namespace {

/// The real game drawn as a window draws it, where each frame keeps what the last drew, beside the same frames drawn
/// whole; once in each of the registers that pixels are laid in, beside frames drawn whole in the narrow ones, which
/// every processor has.
class RedrawTest : public EachWidth<GameTest> {
protected:
    static bool IsShown(std::string_view name) { return App().Scene().Find(name) != nullptr; }

    /// The frames of that many seconds that do not look as if drawn whole.
    int Watch(double seconds) {
        int differing = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            RunFrames(1);
            _kept.Draw(Root());
            _whole.Invalidate();
            _whole.Draw(Root());
            differing += _kept.ReadPixels().Pixels == _whole.ReadPixels().Pixels ? 0 : 1;
        }
        return differing;
    }

    /// Taps a button of the menu bar, and closes the advert that may come first.
    void TapThroughAnAd(std::string_view name) {
        Tap(name);
        if (RunUntil([] { return IsShown("BtnCloseAd"); }, 2))
            Tap("BtnCloseAd");
        RunFor(0.5);
    }

private:
    Renderer _kept{360, 640, {.FollowsOn = true, .Registers = Width()}};
    Renderer _whole{360, 640, {.FollowsOn = true, .Registers = Registers::Narrow}};
};

TEST_P(RedrawTest, EachScreenLooksAsIfDrawnWhole) {
    StartGame({.Gems = 100, .Prepare = [] {
                   OpenFactory(4);
                   OpenFactory(3, 1);
               }});
    EXPECT_EQ(Watch(3), 0) << "the planet";
    Tap("BtnSettings");
    EXPECT_EQ(Watch(2), 0) << "a popup over it";
    Tap("SettingsPopup/BtnHide");
    EXPECT_EQ(Watch(1), 0) << "the popup closing";
    TapThroughAnAd("BtnMenu_Galaxy");
    EXPECT_EQ(Watch(2), 0) << "the galaxy map";
    TapThroughAnAd("BtnMenu_Home");
    EXPECT_EQ(Watch(1), 0) << "the way back";
    Tap("BtnClawMachine");
    EXPECT_EQ(Watch(3), 0) << "the claw machine";
}

TEST_P(RedrawTest, TheTutorialsDimmingLooksAsIfDrawnWhole) {
    StartGame({.IsPastTutorial = false});
    RunFor(1);
    Tap("VideoPopup/BtnHide");
    ASSERT_TRUE(RunUntil([] { return IsShown("ImgDimming"); }));
    EXPECT_EQ(Watch(3), 0);
}

INSTANTIATE_TEST_SUITE_P(, RedrawTest, testing::ValuesIn(WIDTHS), WidthName);

} // namespace
} // namespace vantrel
