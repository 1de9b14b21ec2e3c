/*
 * Checks how tagged text is parsed into characters with their own colour and size, and how a label
 * wraps, shrinks, splits and measures them. Labels are built from XML attributes, with font size
 * 40 unless a test says otherwise.
 */
#include "engine/render/RichText.h"
#include "engine/render/Text.h"
#include "engine/render/TextLayout.h"
#include "support/engine/EngineTest.h"

namespace vantrel {
namespace {

class TextTest : public EngineTest {
protected:
    Text& Label(std::string_view attributes, std::string_view text) {
        Text& label = *Build(fmt::format("<text {}/>", attributes)).GetComponent<Text>();
        // The text is set here and not written into the XML, so tags reach the rich text parser
        // without the XML parser reading them as elements.
        label.SetText(text);
        return label;
    }
};

TEST_F(TextTest, OnlyKnownTagsAreTakenOut) {
    // A known tag vanishes even when its value is nonsense or it closes nothing. Unknown names,
    // stray brackets and an unfinished tag stay as text, so "<<b>c" keeps its first bracket and
    // gives "<c".
    const std::pair<const char*, const char*> cases[] = {
        {"for <voffset=-0.15em><sprite=0></voffset><color=#C827FF>5", "for 5"},
        {"</color></b>a<size=>b<color=nonsense>c<size=1e99>d<sprite=-1>", "abcd"},
        {"<color #F000FF>x</COLOR>", "x"},
        {"a < b <3 <1> <> </> <name> <<b>c <color", "a < b <3 <1> <> </> <name> <c <color"},
    };
    for (const auto& [rich, plain] : cases) {
        EXPECT_EQ(WithoutTags(rich), plain);
        // Comparing with strlen works because the expected texts are plain ASCII, one byte to a
        // character.
        EXPECT_EQ(ParseRichText(rich, {}).size(), std::strlen(plain)) << rich;
    }
    EXPECT_EQ(Label("tags='false'", "<b>Bo").PlainText(), "<b>Bo");
    EXPECT_EQ(Label("tags='false'", "<b>Bo").Layout().Glyphs.size(), 5);
}

TEST_F(TextTest, TagsNestAndBrokenBytesAreReplaced) {
    // Colour and size close independently: the first </color> returns to red while the size stays
    // at half of 40. The lone \xC3 starts a two-byte character that "!" cannot finish, so it alone
    // becomes "?". A hex digit in place of "!" would be read as part of the escape.
    const auto text = ParseRichText("<color=#FF0000>a<color=\"black\"><size=50%>b</color>é</size></color>\xC3!", {});
    ASSERT_EQ(text.size(), 5);
    EXPECT_EQ(text[0].Color, (Color{1, 0, 0}));
    EXPECT_NE(text[1].Color, text[0].Color);
    EXPECT_EQ(text[2].Color, text[0].Color);
    EXPECT_EQ(text[2].Code, U'é');
    EXPECT_EQ(text[2].Size, 20);
    EXPECT_EQ(text[3].Code, U'?');
    EXPECT_EQ(text[4].Color, std::nullopt);
    EXPECT_EQ(text[4].Size, 40);
}

TEST_F(TextTest, WrapsAtBlanksAndShrinksBeforeItSplitsAWord) {
    // The first paragraph wraps into two lines, and the empty line counts as one.
    EXPECT_EQ(Label("size='200 0'", "one two three\n\nfour").Layout().LineCount, 4);

    const TextLayout& shrunk = Label("size='200 200'", "extraordinary").Layout();
    EXPECT_EQ(shrunk.LineCount, 1);
    EXPECT_LT(shrunk.FontSize, 40);
    EXPECT_LE(shrunk.InkBounds.Size.X, 200);

    const TextLayout& split = Label("size='60 200' min-font-size='30'", "extraordinary").Layout();
    // Shrinking stops at the minimum of 30, and only then is the word split, with all 13 letters
    // kept.
    EXPECT_EQ(split.FontSize, 30);
    EXPECT_GT(split.LineCount, 1);
    EXPECT_EQ(split.Glyphs.size(), 13);
}

TEST_F(TextTest, FitsThePreferredSizeWithoutShrinking) {
    Text& label = Label("font='body' outline='4' sprites='Icon_Window'", "Take <sprite=0> <size=75%>five</size> now");
    // The measured size is fed straight back as the node's size, so a measurement even slightly
    // too small would show up as a second line or a smaller font.
    label.Node().SetSize(label.PreferredSize());
    EXPECT_EQ(label.Layout().LineCount, 1);
    EXPECT_EQ(label.Layout().FontSize, 40);
    EXPECT_EQ(label.Layout().Icons.size(), 1);

    label.Node().SetSize({170, label.PreferredHeight(170)});
    EXPECT_EQ(label.Layout().LineCount, 2);
    EXPECT_EQ(label.Layout().FontSize, 40);
}

TEST_F(TextTest, ARunningNumberKeepsItsWidth) {
    Text& label = Label("", "111.11K");
    const Vec2 size = label.PreferredSize();
    label.SetText("870.49K");
    // Other digits in the same places must measure exactly the same, so that a counter does not
    // jitter; only an extra digit widens it.
    EXPECT_EQ(label.PreferredSize(), size);
    label.SetText("1870.49K");
    EXPECT_GT(label.PreferredSize().X, size.X);
}

} // namespace
} // namespace vantrel
