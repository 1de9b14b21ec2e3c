/*
 * Covers how sprites get from a folder on disk to pixels. The fixture writes two small groups, an
 * atlas and a page picture each, into a temporary folder, and the tests load, release and damage
 * them. Loading checks the atlas and its pages, while pixels are decoded when they are first asked
 * for. The last test works on a single SpritePage and counts how often its picture has to be
 * decoded as the page ages.
 */
#include "engine/assets/AssetGroups.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "support/engine/EngineTest.h"

namespace vantrel {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The coin ends exactly at the page's right edge, 2 + 6 = 8, so moving it by one pixel makes the
// atlas invalid.
constexpr std::string_view ATLAS = R"({"pages": [{"file": "page-0.png", "width": 8, "height": 4}], "sprites":
    {"Coin": {"page": 0, "x": 2, "y": 0, "width": 6, "height": 4, "border": [1, 1, 1, 1]}}})";

class AssetTest : public EngineTest {
protected:
    AssetTest() {
        // Both groups hold a sprite of the same name, which shows where a lookup without a group
        // ends up.
        for (const char* group : {"BuiltIn", "Moon"})
            Write(group, ATLAS);
    }

    void Write(const std::string& group, std::string_view atlas) const {
        WriteFile(Folder.Path() + "/" + group + "/atlas.json", atlas);
        Bitmap(8, 4, {.R = 255, .A = 255}).SavePng(Folder.Path() + "/" + group + "/page-0.png");
    }

    TemporaryFolder Folder;
};

TEST_F(AssetTest, LoadsAreCountedAndASpriteOutlivesItsGroup) {
    AssetGroups groups(Folder.Path());
    groups.Load("Moon");
    groups.Load("Moon");
    const Sprite coin = groups.Get("Moon", "Coin");
    // Without a group name, a loaded group comes before BuiltIn.
    EXPECT_EQ(groups.Get("Coin"), coin);

    groups.Release("Moon");
    EXPECT_TRUE(groups.IsLoaded("Moon"));
    groups.Release("Moon");
    // BuiltIn was not loaded by the test, and a release does not take it away.
    groups.Release("BuiltIn");
    EXPECT_FALSE(groups.Find("Moon", "Coin"));
    EXPECT_EQ(groups.Get("Coin"), groups.Get("BuiltIn", "Coin"));

    EXPECT_EQ(coin.Size(), (Vec2{6, 4}));
    // The sprite still holds its page after the release, and its pixels are decoded on the next
    // line.
    EXPECT_FALSE(coin.Data()->Page->IsDecoded());
    EXPECT_EQ(coin.Data()->Page->Pixels(coin.Data()->Area).At(5, 3), (Pixel{.R = 255, .A = 255}));
}

TEST_F(AssetTest, WhatIsMissingOrDamagedIsNamed) {
    AssetGroups groups(Folder.Path());
    EXPECT_THAT([&] { groups.Load("Mars"); }, ThrowsMessage<Error>(HasSubstr("no asset group Mars")));
    EXPECT_THAT([&] { groups.Get("Moon", "Coin"); }, ThrowsMessage<Error>(HasSubstr("Moon is not loaded")));
    // The image stands on the second line of the text, which the message has to name.
    EXPECT_THAT([&] { Build("<node>\n<image sprite='Nope'/></node>"); },
                ThrowsMessage<Error>(AllOf(HasSubstr(":2"), HasSubstr("no sprite Nope"))));

    const std::pair<const char*, const char*> damages[] = {{"}}}", "}"},
                                                           {"page-0", "page-9"},
                                                           {"\"x\": 2", "\"x\": 3"},
                                                           {"\"page\": 0", "\"page\": 1"},
                                                           {"[1, 1", "[5, 1"},
                                                           {"\"border\"", "\"turns\": 3, \"border\""}};
    // Every damage replaces one passage of a good atlas, so that a single rule is broken at a
    // time.
    for (const auto& [good, bad] : damages) {
        Write("Moon", ReplaceAll(ATLAS, good, bad));
        EXPECT_THAT([&] { groups.Load("Moon"); }, ThrowsMessage<Error>(HasSubstr("Moon is damaged"))) << bad;
        EXPECT_FALSE(groups.IsLoaded("Moon"));
    }

    Write("Moon", ATLAS);
    const std::string path = Folder.Path() + "/Moon/page-0.png";
    const std::string png = ReadFile(path).value();
    std::string flipped = png;
    // Four bytes of name precede the chunk's data, so this flips a bit inside the compressed
    // picture, where the chunk's checksum reveals it.
    flipped[png.find("IDAT") + 6] ^= 1;
    // The closing chunk of a PNG takes 12 bytes, so cutting 20 reaches into the one before it.
    for (const std::string& bad : {std::string(), png.substr(0, png.size() - 20), flipped}) {
        WriteFile(path, bad);
        EXPECT_THAT([&] { groups.Load("Moon"); }, ThrowsMessage<Error>(HasSubstr("Moon is damaged: page-0.png")));
    }

    WriteFile(Folder.Path() + "/BuiltIn/page-0.png", "not a picture");
    const SpriteData& coin = *groups.Get("Coin").Data();
    EXPECT_THAT([&] { coin.Page->Pixels(coin.Area); }, ThrowsMessage<Error>(HasSubstr("BuiltIn/page-0.png")));
    // The failure is thrown once; after that the area reads as empty.
    EXPECT_TRUE(coin.Page->Pixels(coin.Area).IsEmpty());
}

TEST_F(AssetTest, APageKeepsWhatWasReadAndDecodesAgainOnlyForTheRest) {
    int decodes = 0;
    SpritePage page([&] {
        ++decodes;
        Bitmap picture(8, 2, {.G = 255, .A = 255});
        // One blue pixel in the green marks the position: x = 3 on the page is x = 1 in the right
        // area, which starts at 2.
        picture.At(3, 1) = {.B = 255, .A = 255};
        return picture;
    });
    const PixelRect left{0, 0, 2, 2};
    const PixelRect right{2, 0, 6, 2};
    const auto age = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame)
            page.Age();
    };

    // Reaches to x = 9 on a page 8 wide, so there is nothing to give.
    EXPECT_TRUE(page.Pixels({7, 0, 2, 2}).IsEmpty());
    EXPECT_EQ(page.Pixels(right).At(1, 1).B, 255);
    age(SpritePage::WHOLE_PAGE_FRAMES);
    // Kept packed, and unpacked for a while when read.
    for (const int frames : {0, SpritePage::WHOLE_PAGE_FRAMES}) {
        age(frames);
        const PixelView kept = page.Pixels(right);
        EXPECT_EQ(kept.At(1, 1).B, 255);
        EXPECT_EQ(kept.At(0, 1).G, 255);
        EXPECT_EQ(kept.At(5, 1).G, 255);
        EXPECT_EQ(kept.At(5, 0).G, 255);
    }
    EXPECT_EQ(decodes, 1);

    EXPECT_EQ(page.Pixels(left).At(1, 1).G, 255);
    EXPECT_EQ(decodes, 2);
    // Reading the right area just before its time is up renews it, so one frame later the page
    // still holds something.
    age(SpritePage::AREA_FRAMES - 1);
    page.Pixels(right);
    age(1);
    EXPECT_TRUE(page.IsDecoded());
    age(SpritePage::AREA_FRAMES);
    EXPECT_FALSE(page.IsDecoded());
    EXPECT_EQ(page.Pixels(right).At(1, 1).B, 255);
    EXPECT_EQ(decodes, 3);
}

} // namespace
} // namespace vantrel
