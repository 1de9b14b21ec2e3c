/*
 * Shows the news popup with a product's name and checks that its repeated line has the right
 * length, stays narrow enough and closes without a tap.
 */
#include "engine/render/TextLayout.h"
#include "screens/PlanetPopupTest.h"
#include "screens/news/NewFactoryTVPopup.h"
#include "ui/PopupManager.h"

namespace vantrel {
namespace {

TEST_F(PlanetPopupTest, TheNewsFlashRepeatsItsPhraseAndEndsByItself) {
    StartGame();
    PopupManager::ShowDefault(PopupName::NewFactoryTVPopup, NewFactoryTVPopupData{Factory(1).Id, "Soup"}, false);
    const std::string phrase = " You Can Build Soup Factory Now ";
    EXPECT_THAT(TextOf("FactoryText"), testing::StartsWith(phrase + phrase));
    // 1024 copies of the phrase, with nothing before, between or after them.
    EXPECT_EQ(TextOf("FactoryText").size(), phrase.size() * 1024);
    // Any wider, and the line is drawn too small to read.
    EXPECT_LT(Find("FactoryText").GetComponent<Text>()->Layout().InkBounds.Size.X, 2800);
    EXPECT_TRUE(RunUntil([] { return !Managers().Popup->IsPopupOpen(); }, 5));
}

} // namespace
} // namespace vantrel
