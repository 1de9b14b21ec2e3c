/*
 * Boots the game straight into its debug scenes and works them as a player would, tapping buttons
 * and releasing keys, then reads back texts, sprites, loaded asset groups and log lines. Open has
 * to come before anything is looked up or pressed, since it starts the host and boots into the
 * scene. The last test boots by hand instead, because there the boot itself is expected to throw.
 */
#include "debug/scenes/SectorView.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetGroups.h"
#include "engine/host/CommandLine.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Scene.h"
#include "framework/util/ZDoubleExtension.h"
#include "shell/GameBoot.h"
#include "support/game/GameTest.h"

namespace vantrel {
namespace {

using testing::HasSubstr;

class TestScenes : public GameTest {
protected:
    void Open(const std::string& scene) {
        Host().Start();
        BootGame(Connect(), scene);
        RunFrames(2);
    }

    // Plays 0.3 seconds after the tap, so that what the button set off can show before the caller
    // checks it.
    void Press(std::string_view name) {
        Tap(name);
        RunFor(0.3);
    }

    static std::string TextOf(std::string_view name) { return Find(name).GetComponent<Text>()->PlainText(); }
};

TEST_F(TestScenes, TheAssetSceneLoadsAndReleasesGroups) {
    Open("AssetDownloadTest");
    const AssetGroups& groups = AssetGroups::Instance();
    const auto& cards = Find("FactoryHolder").GetComponent<FactoryHolderView>()->FactoryInfoViews();
    Press("BtnSector1");
    EXPECT_TRUE(groups.IsLoaded("Sector_1"));
    Press("BtnSector2");
    // Sector 1 is released while the cards show sector 2, so its group goes and the worker icon
    // checked below keeps its sprite.
    Press("BtnReleaseSector1");
    EXPECT_FALSE(groups.IsLoaded("Sector_1"));
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(cards[1]->Workers[2]->Icon->Sprite().Name(), "Image_Mall_Worker_Alcohol");

    Press("BtnRelease");
    EXPECT_FALSE(groups.IsLoaded("Sector_2"));
    Press("BtnSector1");
    EXPECT_EQ(cards[0]->Icon->Sprite().Name(), "Image_Factory_Meat");
    Press("BtnSector3");
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(cards[0]->Header->PlainText(), "");
}

TEST_F(TestScenes, EveryBackendButtonGetsItsAnswer) {
    Open("BackendTest");
    ASSERT_TRUE(RunUntil([] { return App().Scene().Find("Requests") != nullptr; }));
    RunFrames(1);
    // The buttons sit two levels down. Walking them all means that a button added to a grid is
    // pressed here too and has to answer with Success.
    for (const auto& grid : Find("Requests").Children()) {
        for (const auto& button : grid->Children()) {
            Press(button->Name());
            const bool isRefused = button->Name() == "BtnTutorialReward";
            EXPECT_THAT(TextOf("TxtAnswer"), HasSubstr(isRefused ? "That tutorial step has no reward" : "Success"))
                << button->Name();
        }
    }
    EXPECT_TRUE(WasLogged("OnRequestFail: request_Reward_Give_v3 - "));
    EXPECT_EQ(std::ranges::count_if(ConsoleLines,
                                    [](const std::string& line) {
                                        return line.starts_with("OnRequestSuccess: request_Reward_Give_v3 - (Source: ");
                                    }),
              4);

    Press("BtnHardCurrency");
    EXPECT_EQ(TextOf("TxtHardCurrency"), fmt::format("HC: {}", BackendGems()));
    // Failing the request after a good answer shows that the old amount does not stay on the
    // label.
    Network.Fail("request_HardCurrency_Get");
    Press("BtnHardCurrency");
    EXPECT_EQ(TextOf("TxtHardCurrency"), "HC: FAIL");
}

TEST_F(TestScenes, KeysActAsTheyAreReleased) {
    Open("BehaviourTest");
    Input& input = Input::Instance();
    input.PressKey(Key::Z);
    RunFrames(1);
    EXPECT_FALSE(App().Scene().Find("Test"));

    // V and D were not pressed before: the release alone sets them off, while Z, held for a frame
    // above, had done nothing yet.
    for (const Key key : {Key::Z, Key::V, Key::D})
        input.ReleaseKey(key);
    RunFrames(2);
    EXPECT_TRUE(App().Scene().Find("Test"));
    EXPECT_TRUE(WasLogged(ZDoubleExtension::FormatDouble(2000)));
    EXPECT_TRUE(Find("Ship").GetComponent<Animator>()->IsPlaying());

    EXPECT_FALSE(WasLogged("NOT VISIBLE!!!!"));
    Find("TxtKeys").SetSize({2000, 2000});
    RunFrames(1);
    EXPECT_TRUE(WasLogged("NOT VISIBLE!!!!"));
}

TEST_F(TestScenes, AWrongNameIsABadFlagThatNamesTheScenes) {
    Host().Start();
    try {
        BootGame(Connect(), "Nope");
        // Reached only when nothing was thrown; FAIL then leaves the test.
        FAIL() << "a scene that does not exist was opened";
    } catch (const UsageError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Nope"));
        EXPECT_THAT(error.what(), HasSubstr("01-Init, 02-Intro, 03-Main"));
        EXPECT_THAT(error.what(), HasSubstr("KitGallery"));
    }
}

} // namespace
} // namespace vantrel
