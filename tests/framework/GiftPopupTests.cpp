/*
 * Opens a gift popup in an engine scene, then taps it or beside it, counting claims through the
 * callback handed to Show. Simulated time runs after an opening so that the popup has settled
 * before a tap.
 */
#include "engine/assets/AssetGroups.h"
#include "engine/render/Text.h"
#include "framework/gallery/GiftPopup.h"
#include "support/engine/EngineTest.h"

namespace vantrel {
namespace {

class GiftPopupTest : public EngineTest {
protected:
    GiftPopupTest() {
        AssetGroups::Instance().Load("Common");
        Popup = Instantiate<GiftPopup>("GiftPopup", Root());
    }

    void Open() {
        Popup->Show({.Sender = "Ada", .Gems = 25, .OnClaim = [this] { ++Claims; }});
        RunFor(0.5);
    }

    Ref<GiftPopup> Popup;
    int Claims = 0;
};

TEST_F(GiftPopupTest, EachShowingGivesItsGiftOnceHoweverFastThePlayerTaps) {
    for (const int showing : {1, 2}) {
        Open();
        EXPECT_EQ(Find("Reward/TxtAmount").GetComponent<Text>()->Value(), "+25");
        Tap("BtnClaim");
        Tap("BtnClaim");
        RunFor(0.5);
        // The count is never reset, so it equals the number of showings only if the second quick
        // tap claims nothing.
        EXPECT_EQ(Claims, showing);
        EXPECT_FALSE(Popup->Visible());
    }
    EXPECT_FALSE(WasLogged("PopupAnimEventHandler"));
}

TEST_F(GiftPopupTest, ATapBesideItClosesItAndOnlyANamelessLikenessLingers) {
    Open();
    Host().TapAt({540, 1200});
    EXPECT_TRUE(Popup->Visible());

    Host().TapAt({540, 100});
    EXPECT_FALSE(Popup->Visible());
    EXPECT_EQ(App().Scene().Find("BtnClaim"), nullptr);
    EXPECT_EQ(Root().ChildCount(), 2);
    RunFor(0.5);
    EXPECT_EQ(Root().ChildCount(), 1);
    EXPECT_EQ(Claims, 0);
}

} // namespace
} // namespace vantrel
