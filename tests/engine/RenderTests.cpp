#include "engine/core/Console.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/GlyphCovers.h"
#include "engine/render/Hash.h"
#include "engine/render/Image.h"
#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureCache.h"
#include "engine/render/compositor/Compositor.h"
#include "engine/render/compositor/Ink.h"
#include "engine/render/compositor/SoftwareCopy.h"
#include "engine/render/compositor/SoftwareStretch.h"
#include "engine/render/compositor/TurnedQuarters.h"
#include "support/engine/EachWidth.h"
#include "support/engine/EngineTest.h"

#include <SDL.h>

#include <numbers>

namespace vantrel {
namespace {

constexpr Pixel RED{.R = 255, .A = 255};
constexpr Pixel BLUE{.B = 255, .A = 255};
constexpr Vec2 CENTER = DESIGN_SIZE / 2;

/// A sprite of 20 by 20 whose left half is red and whose right half is blue.
Sprite Halves(SpriteBorder border = {}) {
    SpritePage page([] {
        Bitmap picture(20, 20, RED);
        for (size_t i = 0; i < picture.Pixels.size(); ++i)
            if (i % 20 >= 10)
                picture.Pixels[i] = BLUE;
        return picture;
    });
    return Sprite({"Halves", Share(std::move(page)), {0, 0, 20, 20}, border});
}

/// A compositor on a software renderer of its own that draws the screen into a picture of 270 by 480, as a `Renderer`
/// does, laying pixels in those `registers`. Unless it `laysStraight` into that picture, it is not told of it, and lays
/// what it turns, scales and copies through a streaming texture, as into a window whose pixels cannot be had.
class SoftwareOutput {
public:
    static constexpr PixelRect AREA{0, 0, 270, 480};

    SoftwareOutput(bool followsOn, bool laysStraight, Registers registers, TextureMaker make = {})
        : _surface(SDL_CreateRGBSurfaceWithFormat(0, AREA.Width, AREA.Height, 32, SDL_PIXELFORMAT_BGRA32),
                   SDL_FreeSurface),
          _renderer(SDL_CreateSoftwareRenderer(_surface.get()), SDL_DestroyRenderer),
          _compositor(_renderer.get(), !followsOn, laysStraight ? _surface.get() : nullptr, std::move(make),
                      registers) {}

    void Draw(const Node& top) { _compositor.Draw(Painter::Paint(top, {{}, DESIGN_SIZE}), AREA, {.A = 255}); }
    void Invalidate() { _compositor.Invalidate(); }
    std::vector<Pixel> Pixels() const {
        const auto* first = static_cast<const Pixel*>(_surface->pixels);
        return {first, first + static_cast<ptrdiff_t>(AREA.Width) * AREA.Height};
    }

private:
    std::shared_ptr<SDL_Surface> _surface;
    std::shared_ptr<SDL_Renderer> _renderer;
    Compositor _compositor;
};

/// Each test runs once in each of the registers that pixels are laid in. What a frame is held up to, drawn whole, is
/// laid in the narrow registers, which every processor has, so that a frame laid in the wide ones matches them too.
class RenderTest : public EachWidth<EngineTest> {
protected:
    RenderTest() { Build("<image tint='#00FF00' anchor='fill' pointer='false'/>"); }

    /// Frames that are stills, laid in this test's registers.
    static PictureRendering Stills() { return {.Registers = Width()}; }
    /// Frames that follow on as a window's, laid in this test's registers.
    static PictureRendering InAWindow() { return {.FollowsOn = true, .Registers = Width()}; }
    /// Frames drawn whole, to hold the others up to.
    static PictureRendering HeldUpTo() { return {.FollowsOn = true, .Registers = Registers::Narrow}; }

    Image& Show(std::string_view attributes, Sprite sprite = Halves()) {
        Image& image = *Build(fmt::format("<image {}/>", attributes)).GetComponent<Image>();
        image.SetSprite(std::move(sprite));
        return image;
    }

    /// The strongest channel, as 'r', 'g' or 'b', at points from the centre of the screen.
    std::string ColorsAt(const std::vector<Vec2>& points) {
        Output.Draw(Root());
        const Bitmap frame = Output.ReadPixels();
        std::string colors;
        for (const Vec2 point : points) {
            const Pixel pixel = frame.At(static_cast<int>(135 + point.X / 4), static_cast<int>(240 - point.Y / 4));
            colors += pixel.R > std::max(pixel.G, pixel.B) ? 'r' : pixel.G > pixel.B ? 'g' : 'b';
        }
        return colors;
    }

    Renderer Output{270, 480, Stills()};
};

TEST_P(RenderTest, AnImageCoversItsQuartersAsItsAttributesSay) {
    // Top left, top right, bottom left, bottom right.
    const std::pair<const char*, const char*> cases[] = {
        {"", "rbrb"},
        {"scale='-1 1'", "brbr"},
        {"rotation='90'", "bbrr"},
        {"rotation='30'", "rbrb"},
        {"rotation='150'", "brbr"},
        {"rotation='90' scale='-1 1'", "rrbb"},
        {"fill='0.5'", "rgrg"},
        {"fill='0.5' fill-from='top'", "rbgg"},
        {"fill='0.5' fill-from='top' rotation='90'", "bgrg"},
        {"fill='0.75' fill-from='clockwise'", "gbrb"},
        {"fill='0.25' fill-from='anticlockwise'", "rggg"},
        {"type='tiled' sprite-scale='20' tile-offset='-200 0'", "brbr"},
        {"opacity='0.2'", "gggg"},
    };
    for (const auto& [attributes, expected] : cases) {
        Image& image = Show(fmt::format("size='400' {}", attributes));
        EXPECT_EQ(ColorsAt({{-100, 100}, {100, 100}, {-100, -100}, {100, -100}}), expected) << attributes;
        image.Node().SetActive(false);
    }
}

TEST_P(RenderTest, SlicesAndTilesLeaveNoSeamAtAnyScale) {
    for (const char* type : {"stretch", "tiled"}) {
        Image& image = Show(fmt::format("type='{}' size='1501 2503' at='0.7 1.3'", type), Halves({7, 5, 6, 3}));
        for (const float scale : {1.0f, 1.13f, 1.77f}) {
            image.Node().Scale = {scale, scale};
            Output.Draw(Root());
            EXPECT_EQ(std::ranges::max(Output.ReadPixels().Pixels, {}, &Pixel::G).G, 0) << type << scale;
        }
        image.Node().SetActive(false);
    }
}

TEST_P(RenderTest, PointersLandOnWhatIsDrawnOnTop) {
    Build(R"(
        <node>
          <canvas order="1"><image name="Raised" tint="#FF0000" size="100" at="-200 0"/></canvas>
          <image name="Wide" tint="#0000FF" size="600 100"/>
          <mask size="100"><image name="Clipped" tint="#FF0000" size="1000"/></mask>
          <group blocks-pointers="false"><image name="Ghost" tint="#FF0000" size="100" at="200 0"/></group>
          <image name="Gone" tint="#FF0000" size="1000" scale="0"/>
        </node>)");
    const std::vector<Vec2> points{{-200, 0}, {0, 0}, {100, 0}, {200, 0}, {0, 200}};
    EXPECT_EQ(ColorsAt(points), "rrbrg");

    std::vector<std::string> names;
    for (const Vec2 point : points) {
        const Graphic* hit = GraphicAt(Root(), CENTER + point);
        names.push_back(hit ? hit->Node().Name() : "");
    }
    EXPECT_THAT(names, testing::ElementsAre("Raised", "Clipped", "Wide", "Wide", ""));
}

TEST_P(RenderTest, ACutoutIsOpenWhereTheCapturedCopiesWere) {
    const Image& target = Show("size='200' at='200 300'");
    Node& copy = target.Node().Clone(Root());
    const Sprite opening = Renderer::Capture(copy);
    copy.Destroy();
    RunFrames(1);
    EXPECT_FALSE(target.Sprite().Data()->Page->IsDecoded());

    Show("type='cutout' tint='#FF0000' anchor='fill'", opening);
    EXPECT_EQ(ColorsAt({{250, 300}, {250, -300}, {0, 0}}), "brr");
}

TEST_P(RenderTest, ACapturedPictureIsMadeAfterThePagesThatItShows) {
    // A page that takes a while to decode, shown on its own and in a capture, which reads it as it is made, beside
    // other pages that the frame decodes at once.
    for (int other = 0; other < 6; ++other)
        Show(fmt::format("size='40' at='{} -500'", other * 60 - 200));
    std::atomic<int> decodes = 0;
    SpritePage slowPage([&] {
        ++decodes;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return Bitmap(20, 20, BLUE);
    });
    const Sprite slow({"Slow", Share(std::move(slowPage)), {0, 0, 20, 20}});
    Node& copy = Show("size='200' at='200 300'", slow).Node().Clone(Root());
    const Sprite captured = Renderer::Capture(copy);
    copy.Destroy();
    Show("size='200' at='-200 300'", slow);
    Show("anchor='fill'", captured);

    EXPECT_EQ(ColorsAt({{-200, 300}, {200, 300}, {0, 0}}), "bbg");
    EXPECT_EQ(decodes, 1);
}

TEST_P(RenderTest, ACapturedPictureMadeAgainLeavesThePagesOfTheFrameWhole) {
    // A capture reads the pages that it shows as it is made, and ages them as a frame does. Made again as a frame is
    // planned, it leaves whole the pixels that the frame holds until every stroke is planned, those of a picture over
    // all of the screen that are made side by side, in whichever frame of their page's ageing it falls.
    for (int lead = 0; lead < 6; ++lead) {
        Image& backdrop = Show("anchor='fill'");
        Node& shown = Show("size='200' at='200 300'", backdrop.Sprite()).Node();
        const Sprite captured = Renderer::Capture(shown);
        shown.Destroy();
        Image& capture = Show("size='600 1000' at='-200 -300'", captured);
        Output.Draw(Root());

        // The capture goes unread for long enough to be let go of, drawn all the while from its textures.
        for (int frame = 0; frame < SpritePage::AREA_FRAMES; ++frame)
            captured.Data()->Page->Age();
        ASSERT_FALSE(captured.Data()->Page->IsDecoded());
        for (int frame = 0; frame < SpritePage::WHOLE_PAGE_FRAMES - 6 + lead; ++frame)
            backdrop.Sprite().Data()->Page->Age();
        // Both are drawn at new sizes: the backdrop's pictures wait to be made, and the capture is made again after.
        backdrop.Node().SizeDelta = {-40, -40};
        capture.Node().SizeDelta = {20, 20};
        EXPECT_EQ(ColorsAt({{-300, 500}, {300, -500}}), "rb") << lead;

        backdrop.Node().Destroy();
        capture.Node().Destroy();
        RunFrames(1);
    }
}

TEST_P(RenderTest, WhatIsClippedOrFadedOutOfSightIsNotWalkedToBeDrawn) {
    // A list scrolled partly out of its window, a window out of sight, a faded group, and a nested window that
    // clips its own graphic with the rest.
    Build(R"(
        <node>
          <mask name='List' size='400 300' at='0 200'>
            <node name='Rows' size='400 900' at='0 -150'>
              <image name='Top' size='380 100' at='0 400'/>
              <image name='Middle' size='380 100' at='0 0'/>
              <image name='Bottom' size='380 100' at='0 -400'/>
            </node>
          </mask>
          <mask name='Away' size='200' at='3000 0'><image name='Hidden' size='200'/></mask>
          <group alpha='0'><image name='Faded' size='100'/></group>
          <mask name='Edge' size='300' at='-540 -960'><image name='Corner' size='300'/></mask>
        </node>)");
    const Rect screen{{}, DESIGN_SIZE};
    std::vector<std::string> shown;
    for (const PlacedGraphic& placed : GraphicsInDrawOrder(Root())) {
        const Rect clip = Intersection(placed.State.Clip, screen);
        if (placed.State.Opacity > 0 && clip.Size.X > 0 && clip.Size.Y > 0)
            shown.push_back(placed.Graphic->Node().Name());
    }
    std::vector<std::string> walked;
    for (const PlacedGraphic& placed : GraphicsInDrawOrder(Root(), screen))
        walked.push_back(placed.Graphic->Node().Name());
    EXPECT_EQ(walked, shown);
    EXPECT_THAT(walked, testing::Contains("Corner"));
    EXPECT_THAT(walked, testing::Not(testing::Contains("Hidden")));
}

TEST_P(RenderTest, WhatWouldAllBeDrawnBeforeACoverIsNotWalked) {
    // Before the cover: a subtree of a lower order, one of the same order earlier in the tree, and one beside a nested
    // canvas that rises above it. After it: the rest of its own order, and a lower canvas later in the tree.
    Build(R"(
        <node anchor='fill'>
          <canvas order='5'><image name='Low'/><node><image name='LowChild'/></node></canvas>
          <canvas order='10'>
            <image name='Before'/>
            <node><image name='Beside'/><canvas order='40'><image name='Raised'/></canvas></node>
            <image name='Cover' anchor='fill'/>
            <image name='After'/>
          </canvas>
          <canvas order='3'><image name='LaterLow'/></canvas>
        </node>)");
    const Rect screen{{}, DESIGN_SIZE};
    const auto names = [&](const std::optional<Cover>& cover) {
        std::vector<std::string> walked;
        for (const PlacedGraphic& placed : GraphicsInDrawOrder(Root(), screen, cover))
            walked.push_back(placed.Graphic->Node().Name());
        return walked;
    };
    const Cover cover{Find("Cover").GetComponent<Image>(), 10};
    EXPECT_THAT(names(cover), testing::ElementsAre("Cover", "After", "Raised"));
    // Each of them comes where it did.
    const std::vector<std::string> all = names(std::nullopt);
    EXPECT_EQ(names(cover), std::vector(std::ranges::find(all, "Cover"), all.end()));

    // Whatever rises above it later is walked again.
    Find("Low").Parent()->GetComponent<Canvas>()->SetSortingOrder(50);
    EXPECT_THAT(names(cover), testing::Contains("LowChild"));
    Find("Low").Parent()->GetComponent<Canvas>()->SetSortingOrder(5);
    Build("<canvas order='60'><image name='Added'/></canvas>").SetParent(*Find("LowChild").Parent());
    EXPECT_THAT(names(cover), testing::AllOf(testing::Contains("Added"), testing::Not(testing::Contains("Low"))));
}

TEST_P(RenderTest, AnImageTakesItsSpritesSizeUnlessItHasOne) {
    EXPECT_EQ(Show("").Node().Size(), (Vec2{20, 20}));
    EXPECT_EQ(Show("anchor='fill-top'").Node().Size(), (Vec2{1080, 20}));
    EXPECT_EQ(Show("size='50 60'").Node().Size(), (Vec2{50, 60}));
}

TEST_P(RenderTest, WhatIsOffTheScreenIsNotDecoded) {
    const Image& image = Show("at='600 0'");
    Output.Draw(Root());
    EXPECT_FALSE(image.Sprite().Data()->Page->IsDecoded());
    EXPECT_EQ(Output.CachedBytes(), 0);
}

TEST_P(RenderTest, TheCacheStaysWithinItsBudget) {
    Image& image = Show("size='1080 1920'");
    Renderer large(1080, 1920, Stills());
    for (int frame = 0; frame < 14; ++frame, image.Node().SizeDelta.X -= 1)
        large.Draw(Root());
    EXPECT_LE(large.CachedBytes(), TextureCache::BUDGET_BYTES);
    EXPECT_GT(large.CachedBytes(), TextureCache::BUDGET_BYTES / 2);
}

TEST_P(RenderTest, ATextureIsKeptForAsLongAsItWasInUse) {
    Image& lasting = Show("size='200' at='-200 0'");
    Image& brief = Show("size='200' at='200 0'", Halves({1, 1, 1, 1}));
    brief.Node().SetActive(false);
    const auto draw = [&](std::int64_t frames) {
        for (std::int64_t frame = 0; frame < frames; ++frame)
            Output.Draw(Root());
    };
    draw(TextureCache::LEAST_IDLE_FRAMES * 2);
    const size_t lastingBytes = Output.CachedBytes();
    brief.Node().SetActive(true);
    draw(1);
    EXPECT_GT(Output.CachedBytes(), lastingBytes);

    lasting.Node().SetActive(false);
    brief.Node().SetActive(false);
    draw(TextureCache::LEAST_IDLE_FRAMES + 30);
    EXPECT_EQ(Output.CachedBytes(), lastingBytes);
    draw(TextureCache::MOST_IDLE_FRAMES);
    EXPECT_EQ(Output.CachedBytes(), 0);
}

TEST_P(RenderTest, AWideOutputGetsBarsThatNothingIsDrawnOn) {
    Show("size='5000'");
    Renderer wide(400, 160, Stills());
    wide.Draw(Root());
    const Bitmap frame = wide.ReadPixels();
    EXPECT_EQ(wide.Viewport(), (PixelRect{155, 0, 90, 160}));
    EXPECT_EQ(frame.At(155, 80), RED);
    EXPECT_EQ(frame.At(154, 80), frame.At(245, 80));
    EXPECT_EQ(wide.WindowToScreen({155, 0}), (Vec2{0, 1920}));
}

TEST_P(RenderTest, AFrameThatKeepsTheLastLooksAsIfDrawnWhole) {
    // A window's frames, which follow on, and stills; each beside one that draws everything anew.
    const struct {
        const char* What;
        bool FollowsOn;
        bool LaysStraight;
    } cases[] = {
        {"a window", true, true},
        {"stills", false, true},
        {"a window whose pixels cannot be had", true, false},
    };
    for (const auto& [what, followsOn, laysStraight] : cases) {
        Node& scene = Build(R"(
            <node>
              <image tint='#3080C0' anchor='fill'/>
              <image name='Walker' size='200' at='-500 0'/>
              <image name='Spinner' size='300' at='0 300'/>
              <image name='Fader' tint='#FF8000' size='700 100' at='0 -300'/>
              <mask name='Window' size='300' at='-200 -600'><image name='Inside' size='600'/></mask>
              <text name='Label' size='700 150' at='0 600'>0</text>
              <image name='Blinker' tint='#FFFFFF' opacity='0.5' size='250' at='250 0'/>
              <image name='Lid' tint='#FFE0A0' size='520' at='0 300'/>
            </node>)");
        for (const char* name : {"Walker", "Spinner", "Inside"})
            Find(name).GetComponent<Image>()->SetSprite(Halves());
        Node& walker = Find("Walker");
        Node& spinner = Find("Spinner");
        Image& fader = *Find("Fader").GetComponent<Image>();
        Node& window = Find("Window");
        Text& label = *Find("Label").GetComponent<Text>();
        Node& blinker = Find("Blinker");
        Node& lid = Find("Lid"); // Opaque, over what turns and what walks, until it moves aside.

        SoftwareOutput kept(followsOn, laysStraight, Width());
        SoftwareOutput whole(followsOn, laysStraight, Registers::Narrow);
        for (int frame = 0; frame < 90; ++frame) {
            walker.AnchoredPosition.X += 13;
            walker.Scale = Vec2{1, 1} * (frame < 45 ? 1 + frame / 30.0f : 2.5f);
            spinner.Rotation += frame % 20 < 10 ? 7 : 0;
            fader.SetAlpha(frame % 30 / 30.0f);
            window.SizeDelta.X += frame % 3 == 0 ? 10 : 0;
            if (frame % 10 == 0)
                label.SetText(fmt::format("{}", frame));
            blinker.SetActive(frame % 7 < 4);
            if (frame % 15 == 0)
                walker.SetSiblingIndex(frame % 30 == 0 ? 1 : 5);
            if (frame % 20 == 19)
                lid.AnchoredPosition.X = lid.AnchoredPosition.X == 0 ? -300 : 0;
            RunFrames(1);
            kept.Draw(Root());
            whole.Invalidate();
            whole.Draw(Root());
            ASSERT_EQ(kept.Pixels(), whole.Pixels()) << what << ", frame " << frame;
        }
        scene.Destroy();
        RunFrames(1);
    }
}

TEST_P(RenderTest, WhatTurnsIsDrawnAgainOnlyWhereItHasInkAndLooksAsIfDrawnWhole) {
    // Rings, soft at their edges, whose middles and corners are clear, in many places across the squares of the
    // changes; they turn, grow and shrink over a background and beside what moves through a middle, under a translucent
    // tint that lasts a while and then changes.
    SpritePage page([] {
        Bitmap picture(48, 48);
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x) {
                const float distance = std::hypot(static_cast<float>(x) - 23.5f, static_cast<float>(y) - 23.5f);
                const float ink = Clamp01(3 - std::abs(distance - 16)) * (x < 24 ? 1 : 0.5f);
                picture.At(x, y) = {static_cast<std::uint8_t>(x * 5), 90, static_cast<std::uint8_t>(y * 5),
                                    static_cast<std::uint8_t>(ink * 255)};
            }
        }
        return picture;
    });
    const Sprite ring({"Ring", Share(std::move(page)), {0, 0, 48, 48}});
    // And rays of one colour, drawn alike in each quarter, which are laid from one of them.
    SpritePage raysPage([] {
        Bitmap picture(48, 48);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                if ((x / 4 + y / 4) % 3 == 0)
                    picture.At(x, y) = {60, 190, 230, static_cast<std::uint8_t>(60 + x + y * 3)};
        return picture;
    });
    const Sprite rays({"Rays", Share(std::move(raysPage)), {0, 0, 48, 48}, {}, true});
    constexpr int RINGS = 35;
    for (const bool laysStraight : {true, false}) {
        std::string images;
        for (int i = 0; i < RINGS + 3; ++i)
            images += fmt::format("<image name='Ring{}' size='{}' at='{} {}'/>", i, 150 + i % 4 * 37, i % 5 * 211 - 430,
                                  i / 5 * 263 - 800);
        Node& scene = Build(fmt::format("<node><image tint='#3080C0' anchor='fill'/>{}"
                                        "<image name='Dot' tint='#FFE0A0' size='40' at='-100 200'/></node>",
                                        images));
        std::vector<Image*> rings;
        for (int i = 0; i < RINGS + 3; ++i) {
            rings.push_back(Find(fmt::format("Ring{}", i)).GetComponent<Image>());
            rings.back()->SetSprite(i < RINGS ? ring : rays);
        }
        Node& dot = Find("Dot");
        SoftwareOutput kept(true, laysStraight, Width());
        SoftwareOutput whole(true, laysStraight, Registers::Narrow);
        for (int frame = 0; frame < 60; ++frame) {
            for (size_t i = 0; i < rings.size(); ++i) {
                Node& node = rings[i]->Node();
                node.Rotation += 0.5f + static_cast<float>(i % 3);
                node.Scale = Vec2{1, 1} * (1 + 0.15f * std::sin(static_cast<float>(frame + i) / 7));
                rings[i]->Color = Color{1, 0.9f, 0.8f, frame < 40 ? 0.4f : 0.7f};
            }
            dot.AnchoredPosition.X = -100 + static_cast<float>(frame % 40) * 5;
            RunFrames(1);
            kept.Draw(Root());
            whole.Invalidate();
            whole.Draw(Root());
            ASSERT_EQ(kept.Pixels(), whole.Pixels())
                << (laysStraight ? "straight" : "through a texture") << ", frame " << frame;
        }
        scene.Destroy();
        RunFrames(1);
    }
}

TEST_P(RenderTest, WhatTurnsByLessThanHalfAPixelStaysWhereItLayUntilItHasMoved) {
    // Of a picture some 100 pixels across, turned by 0.15° a frame, a corner moves by about a fifth of a pixel; each
    // frame of a window either leaves it as it lay or shows it where a still shows it. A turn of a few degrees shows at
    // once, and so does one of half a degree after frames that held it.
    Build("<node><image tint='#3080C0' anchor='fill'/><image name='Turner' size='400' rotation='10'/></node>");
    Find("Turner").GetComponent<Image>()->SetSprite(Halves());
    Node& turner = Find("Turner");
    SoftwareOutput window(true, true, Width());
    SoftwareOutput still(false, true, Width());
    const auto draw = [&](float degrees) {
        turner.Rotation += degrees;
        RunFrames(1);
        window.Draw(Root());
        still.Draw(Root());
    };
    draw(0);
    ASSERT_EQ(window.Pixels(), still.Pixels());
    int held = 0;
    int moved = 0;
    for (int frame = 0; frame < 12; ++frame) {
        const std::vector<Pixel> before = window.Pixels();
        draw(0.15f);
        if (window.Pixels() == before) {
            ++held;
            EXPECT_NE(window.Pixels(), still.Pixels()) << "frame " << frame;
        } else {
            ++moved;
            EXPECT_EQ(window.Pixels(), still.Pixels()) << "frame " << frame;
        }
    }
    EXPECT_GE(held, 6);
    EXPECT_GE(moved, 3);
    for (const float degrees : {4.0f, -0.5f}) {
        draw(degrees);
        EXPECT_EQ(window.Pixels(), still.Pixels()) << degrees << "°";
    }
}

TEST_P(RenderTest, AFrameThatFailsLeavesTheNextWhole) {
    // Nothing opaque covers the screen, so that a blit left over from a frame would show.
    Root().Child(0).SetActive(false);
    std::string batch;
    for (int i = 0; i < 12; ++i)
        batch += fmt::format("<image size='{} {}' at='{} {}'/>", 200 + i * 20, 150 + i * 15, -400 + i % 4 * 260,
                             -600 + i / 4 * 300);
    Build(fmt::format(R"(
        <node>
          <image name='Walker' size='200' at='-500 700'/>
          <node name='Batch' active='false'>{}</node>
          <text name='Label' size='900 150' at='0 500' active='false'>0</text>
          <image name='Spinner' size='300' at='200 -200' rotation='30' active='false'/>
        </node>)",
                      batch));
    Node& walker = Find("Walker");
    walker.GetComponent<Image>()->SetSprite(Halves());
    Node& spinner = *Root().Find("Spinner");
    spinner.GetComponent<Image>()->SetSprite(Halves());
    Node& batchNode = *Root().Find("Batch");
    for (const auto& child : batchNode.Children())
        child->GetComponent<Image>()->SetSprite(Halves());
    Node& labelNode = *Root().Find("Label");
    Text& label = *labelNode.GetComponent<Text>();

    // What appears in the frame that fails: pictures too many to make at once, and new letters, which are made side by
    // side; or a turned picture. Software lays them through a streaming texture, which cannot grow in that frame.
    const struct {
        const char* What;
        std::vector<Node*> Appearing;
    } cases[] = {
        {"pictures made side by side", {&batchNode, &labelNode}},
        {"a turned picture", {&spinner}},
    };
    for (const auto& [what, appearing] : cases) {
        bool fails = false;
        SoftwareOutput kept(
            true, false, Width(),
            [&](SDL_Renderer* renderer, std::uint32_t format, int access, int width, int height) -> SDL_Texture* {
                if (fails) {
                    SDL_SetError("the device is out of memory");
                    return nullptr;
                }
                return SDL_CreateTexture(renderer, format, access, width, height);
            });
        SoftwareOutput whole(true, false, Registers::Narrow);
        for (int frame = 0; frame < 12; ++frame) {
            walker.AnchoredPosition.X += 40;
            fails = frame == 4;
            for (Node* node : appearing)
                node->SetActive(frame >= 4);
            if (frame >= 4) // What the frame that failed laid out is gone in the next.
                label.SetText(frame == 4 ? "Quartz jumpy" : fmt::format("VEX glowing {}", frame));
            RunFrames(1);
            Guarded([&] { kept.Draw(Root()); });
            EXPECT_EQ(TakeExceptions().empty(), !fails) << what << ", frame " << frame;
            if (fails)
                continue;
            whole.Invalidate();
            whole.Draw(Root());
            ASSERT_EQ(kept.Pixels(), whole.Pixels()) << what << ", frame " << frame;
        }
        for (Node* node : appearing)
            node->SetActive(false);
    }
}

TEST_P(RenderTest, WhatMovesUnderAnOpaquePictureIsNotDrawnAgain) {
    // Opaque but for a soft shadow along its foot, or for a soft edge all round, so that no whole row or column of it
    // is; drawn in pieces whose edges miss those of the squares that are drawn again.
    const auto lid = [](bool isSoftAllRound) {
        return SpritePage([isSoftAllRound] {
            Bitmap picture(40, 40, BLUE);
            for (int i = 0; i < 40; ++i) {
                picture.At(i, 39).A = 128;
                if (isSoftAllRound)
                    picture.At(i, 0).A = picture.At(0, i).A = picture.At(39, i).A = 128;
            }
            return picture;
        });
    };
    for (const bool isSoftAllRound : {false, true}) {
        Node& scene = Build(R"(
            <node>
              <image tint='#3080C0' anchor='fill'/>
              <image name='Walker' size='200' at='-300 -300'/>
              <image name='Lid' size='1000 1400' at='13 -7'/>
            </node>)");
        Find("Walker").GetComponent<Image>()->SetSprite(Halves());
        Find("Lid").GetComponent<Image>()->SetSprite(Sprite({"Lid", Share(lid(isSoftAllRound)), {0, 0, 40, 40}}));
        Node& walker = Find("Walker");

        Renderer kept(270, 480, InAWindow());
        Renderer whole(270, 480, HeldUpTo());
        for (int frame = 0; frame < 30; ++frame) {
            walker.AnchoredPosition.X += 18;
            RunFrames(1);
            kept.Draw(Root());
            if (frame > 0) {
                EXPECT_EQ(App().Store<RenderStats>().RedrawnShare, 0)
                    << "frame " << frame << ", soft all round: " << isSoftAllRound;
            }
            whole.Invalidate();
            whole.Draw(Root());
            ASSERT_EQ(kept.ReadPixels().Pixels, whole.ReadPixels().Pixels) << "frame " << frame;
        }
        scene.Destroy();
        RunFrames(1);
    }
}

TEST_P(RenderTest, APictureThatLooksAlikeTurnedIsDrawnUprightAndNotAgainAsItTurns) {
    // A soft round glow, as art that says so draws one, and the same drawing of it that does not say so.
    SpritePage page([] {
        Bitmap picture(48, 48);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) {
                const float distance = std::hypot(static_cast<float>(x) - 23.5f, static_cast<float>(y) - 23.5f);
                picture.At(x, y) = {200, 230, 90, static_cast<std::uint8_t>(Clamp01(1 - distance / 24) * 200)};
            }
        return picture;
    });
    const Shared<SpritePage> pixels = Share(std::move(page));
    const Sprite glow({"Glow", pixels, {0, 0, 48, 48}, {}, false, true});
    const Sprite drawing({"Drawing", pixels, {0, 0, 48, 48}});
    Node& scene = Build(R"(
        <node>
          <image tint='#3080C0' anchor='fill'/>
          <image name='Glow' size='300' at='-120 160'/>
        </node>)");
    Image& image = *Find("Glow").GetComponent<Image>();
    const auto frame = [&](const Sprite& sprite, float degrees) {
        image.SetSprite(sprite);
        image.Node().Rotation = degrees;
        RunFrames(1);
        Renderer renderer(270, 480, InAWindow());
        renderer.Draw(Root());
        return renderer.ReadPixels().Pixels;
    };
    const std::vector<Pixel> upright = frame(drawing, 0);
    EXPECT_EQ(frame(glow, 0), upright);
    EXPECT_EQ(frame(glow, 37), upright);
    EXPECT_NE(frame(drawing, 37), upright) << "a drawing that does not say so is turned";

    image.SetSprite(glow);
    Renderer kept(270, 480, InAWindow());
    for (int i = 0; i < 10; ++i) {
        image.Node().Rotation += 7;
        RunFrames(1);
        kept.Draw(Root());
        if (i > 1) {
            EXPECT_EQ(App().Store<RenderStats>().RedrawnShare, 0) << "frame " << i;
        }
    }
    EXPECT_EQ(kept.ReadPixels().Pixels, upright);
    scene.Destroy();
    RunFrames(1);
}

TEST_P(RenderTest, WhatAPictureFillingTheScreenHidesShowsAgainAsItGoes) {
    // What lies under it moves and changes all along; the picture stays, then moves a little, so that a strip of what
    // lies under it shows, then goes.
    Build(R"(
        <node anchor='fill'>
          <image name='Walker' size='200' at='-300 -300'/>
          <text name='Label' size='600 150' at='0 300'>0</text>
          <image name='Screen' tint='#3050FF' anchor='fill'/>
        </node>)");
    Find("Walker").GetComponent<Image>()->SetSprite(Halves());
    Node& screen = Find("Screen");
    Node& walker = Find("Walker");
    Text& label = *Find("Label").GetComponent<Text>();

    Renderer kept(270, 480, InAWindow());
    for (int frame = 0; frame < 16; ++frame) {
        walker.AnchoredPosition.X += 20;
        label.SetText(fmt::format("{}", frame));
        if (frame == 6)
            screen.AnchoredPosition.X = 60;
        screen.SetActive(frame < 10);
        RunFrames(1);
        kept.Draw(Root());
        if (frame > 0 && frame < 6) {
            EXPECT_EQ(App().Store<RenderStats>().RedrawnShare, 0) << "frame " << frame;
        }
        // A renderer of its own draws all of the frame, and walks all of the scene.
        Renderer whole(270, 480, HeldUpTo());
        whole.Draw(Root());
        ASSERT_EQ(kept.ReadPixels().Pixels, whole.ReadPixels().Pixels) << "frame " << frame;
    }
}

TEST_P(RenderTest, WhatRisesFromUnderAPictureFillingTheScreenShowsAtOnce) {
    // Many graphics lie under the screen, and are neither walked nor drawn while it covers them; one of them is raised
    // above it, then another is added above it, where a frame that draws everything shows them.
    std::string hidden;
    for (int i = 0; i < 40; ++i)
        hidden += fmt::format("<image tint='#804020' size='40' at='{} {}'/>", -400 + i % 8 * 100, -600 + i / 8 * 200);
    Build(R"(
        <node anchor='fill'>
          <canvas name='Below' order='10'><image name='Walker' size='200' at='-300 -300'/>)" +
          hidden + R"(</canvas>
          <canvas order='100' anchor='fill'><image name='Screen' tint='#3050FF' anchor='fill'/></canvas>
        </node>)");
    Find("Walker").GetComponent<Image>()->SetSprite(Halves());
    Node& walker = Find("Walker");
    Canvas& below = *Find("Below").GetComponent<Canvas>();

    Renderer kept(270, 480, InAWindow());
    for (int frame = 0; frame < 16; ++frame) {
        walker.AnchoredPosition.X += 20;
        below.SetSortingOrder(frame >= 4 && frame < 8 ? 200 : 10);
        if (frame == 10)
            Build("<canvas order='300' anchor='fill'><image size='300' tint='#FF8000'/></canvas>").SetParent(walker);
        RunFrames(1);
        kept.Draw(Root());
        if (frame > 0 && frame < 4) {
            EXPECT_EQ(App().Store<RenderStats>().DrawCalls, 1) << "frame " << frame;
        }
        // A renderer of its own draws all of the frame, and walks all of the scene.
        Renderer whole(270, 480, HeldUpTo());
        whole.Draw(Root());
        ASSERT_EQ(kept.ReadPixels().Pixels, whole.ReadPixels().Pixels) << "frame " << frame;
    }
}

TEST_P(RenderTest, PicturesMadeSideBySideAreThoseMadeOneByOne) {
    // Sprites at sizes of their own, some turned, and texts, each a new picture. One at a time, each is made at once;
    // together they are far more than a frame makes at once, and most are made side by side.
    std::string nodes;
    for (int i = 0; i < 24; ++i)
        nodes += fmt::format("<image name='Image{}' size='{} {}' at='{} {}' rotation='{}'/>", i, 300 + i * 20,
                             200 + i * 15, -400 + i % 6 * 160, -700 + i / 6 * 300, i % 3 == 0 ? i * 5 : 0);
    for (int i = 0; i < 8; ++i)
        nodes += fmt::format("<text name='Text{}' size='500 120' at='{} {}'>{}</text>", i, -250 + i % 2 * 500,
                             500 + i / 2 * 120, std::string_view("Quartz#jumpy@VEX*glowing/bikes").substr(i * 3, 6));
    Build("<node>" + nodes + "</node>");
    std::vector<Node*> shown;
    for (int i = 0; i < 24; ++i) {
        shown.push_back(&Find(fmt::format("Image{}", i)));
        shown.back()->GetComponent<Image>()->SetSprite(Halves());
    }
    for (int i = 0; i < 8; ++i)
        shown.push_back(&Find(fmt::format("Text{}", i)));

    for (Node* node : shown)
        node->SetActive(false);
    Renderer oneByOne(270, 480, Stills());
    for (Node* node : shown) {
        node->SetActive(true);
        RunFrames(1);
        oneByOne.Draw(Root());
    }
    Renderer atOnce(270, 480, Stills());
    atOnce.Draw(Root());
    EXPECT_EQ(atOnce.ReadPixels().Pixels, oneByOne.ReadPixels().Pixels);
}

TEST_P(RenderTest, ATextIsMadeAlikeFromTheKeptCoversOfOtherTextsAndFromNewOnes) {
    // A counter's next number, with its digits where the last one had them; then the same letters fatter, moved, in
    // another face, outlined otherwise and at other scales, each of which covers other pixels.
    const TextStyle outlined{.FontSize = 60, .Outline = 5, .Shadow = {0, -4}};
    const std::tuple<std::string_view, TextStyle, float> texts[] = {
        {"193.79AU", outlined, 1},
        {"193.81AU", outlined, 1},
        {"<b>193.81AU</b>", outlined, 1},
        {"93.81AU", outlined, 1},
        {"193.81AU", {.Font = FontFace::Body, .FontSize = 60}, 1},
        {"193.81AU", {.FontSize = 60, .Outline = 4.8f, .Shadow = {0, -4}}, 1},
        {"193.81AU", outlined, 0.75f},
    };
    GlyphCovers kept;
    const auto expectAlike = [&](const TextLayout& layout, float scale, std::string_view text) {
        const TextPicture picture{layout, scale, {1, 0.8f, 0.2f, 1}};
        GlyphCovers made;
        EXPECT_EQ(picture.Make(kept).Pixels, picture.Make(made).Pixels) << text << " at " << scale;
    };
    for (const auto& [text, style, scale] : texts)
        expectAlike(LayOutText(text, style, {500, 100}), scale, text);
    // And a letter that stays where it is as it grows fatter, or larger.
    TextLayout letter = LayOutText("8", outlined, {500, 100});
    for (const auto& [weight, size] : {std::pair{0.0f, 60.0f}, {2.0f, 60.0f}, {0.0f, 66.0f}}) {
        letter.Glyphs[0].Weight = weight;
        letter.Glyphs[0].Size = size;
        expectAlike(letter, 1, fmt::format("8 of {} by {}", size, weight));
    }
}

TEST_P(RenderTest, TextsAreMadeToTheSamePixelsAsEver) {
    // A counter as the game shows it, and texts that take each other way through the making of a picture: letters of
    // their own colours, a translucent outline, grey, other scales, a shadow cast up and to the left, and one whose box
    // is narrower than its ink, which cuts its letters, outline and shadow at every edge.
    const TextStyle number{.FontSize = 44, .Outline = 6, .Shadow = {0, -3}};
    const TextStyle label{.FontSize = 34, .Outline = 5, .OutlineColor = {0.1f, 0.2f, 0.6f, 0.55f}, .Shadow = {-4, 3}};
    const TextStyle plain{.Font = FontFace::Body, .FontSize = 30, .Shadow = {0, -2}, .ShadowColor = {0, 0, 0, 0.4f}};
    constexpr Color WHITE{1, 1, 1, 1};
    constexpr Color YELLOW{1, 0.85f, 0.1f, 1};
    struct Sample {
        std::string_view Text;
        const TextStyle& Style;
        float Scale;
        Color Tint;
        bool IsGrey;
        bool IsCut;
        std::uint64_t Hash;
    };
    const Sample samples[] = {
        {"321.54AU", number, 2 / 3.0f, WHITE, false, false, 2375663645186465282u},
        {"<color=#FF3C28>-5</color> gems <color=#46E65A>+12</color>", label, 2 / 3.0f, WHITE, false, false,
         9207775325485221085u},
        {"Ready <b>now</b>", label, 1, YELLOW, true, false, 11319915565575537205u},
        {"<color=#46E65A>1.25</color>M", number, 1.37f, YELLOW, false, false, 14482226651439645687u},
        {"Quartz jumpy bikes", plain, 0.5f, {0.3f, 0.7f, 1, 0.8f}, false, false, 2190771740538805939u},
        {"98,765.4AU", number, 0.83f, WHITE, false, true, 15875471812835441u},
        {"<color=#FF3C28>Sold out</color>", label, 0.71f, WHITE, true, true, 8832475619916602989u},
    };
    GlyphCovers covers;
    for (const Sample& sample : samples) {
        TextLayout layout = LayOutText(sample.Text, sample.Style, {900, 200});
        if (sample.IsCut) {
            const float inset = 0.3f * layout.FontSize;
            layout.InkBounds = {layout.InkBounds.Min + Vec2{inset, inset}, layout.InkBounds.Size - Vec2{2, 2} * inset};
        }
        const Bitmap picture = TextPicture{layout, sample.Scale, sample.Tint, sample.IsGrey}.Make(covers);
        Hash hash;
        hash.Add(picture.Width, picture.Height);
        for (const Pixel pixel : picture.Pixels)
            hash.Add(std::bit_cast<std::uint32_t>(pixel));
        EXPECT_EQ(hash.Value(), sample.Hash) << sample.Text << " at " << sample.Scale;
    }
}

/// Each test runs once in each of the registers that pixels are laid in, and holds what is laid many at once up to
/// what is laid one by one.
class PicturesTest : public EachWidth<> {};

TEST_P(PicturesTest, ALargePictureIsMadeAsIfRowByRow) {
    // Large enough to be made in bands side by side, from a sprite whose every pixel differs.
    SpritePage page([] {
        Bitmap picture(64, 48);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                picture.At(x, y) = {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5),
                                    static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(128 + x + y)};
        return picture;
    });
    const Sprite sprite({"Gradient", Share(std::move(page)), {0, 0, 64, 48}, {10, 8, 12, 6}});
    const SpritePicture plain{.Sprite = sprite, .Width = 700, .Height = 520};
    const SpritePicture sliced{.Sprite = sprite, .Width = 610, .Height = 530, .BorderScale = {3, 2}, .FlipsY = true};
    const PixelView pixels = sprite.Data()->Page->Pixels(sprite.Data()->Area);
    for (const SpritePicture& picture : {plain, sliced}) {
        const Bitmap whole = picture.Make({0, 0, picture.Width, picture.Height}, pixels);
        for (int y = 0; y < picture.Height; y += 13) {
            const int height = std::min(13, picture.Height - y);
            const Bitmap rows = picture.Make({0, y, picture.Width, height}, pixels);
            ASSERT_TRUE(std::equal(rows.Pixels.begin(), rows.Pixels.end(), &whole.At(0, y))) << "rows from " << y;
        }
    }
}

TEST_P(PicturesTest, APictureIsTurnedAlikeManyPixelsAtOnceAndOneByOne) {
    // Every pixel differs, and some are clear or opaque, as a picture's soft edge and middle are. Below them lie blocks
    // of flat colour, opaque and not, where the sums are skipped.
    Bitmap picture(40, 42);
    for (int y = 30; y < 42; ++y)
        for (int x = 0; x < 40; ++x)
            picture.At(x, y) = x < 20 ? Pixel{40, 200, 90, 255} : Pixel{250, 250, 250, 56};
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            picture.At(x, y) = {static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 8),
                                static_cast<std::uint8_t>((x * 37) ^ (y * 11)),
                                static_cast<std::uint8_t>(x < 4    ? 0
                                                          : x > 34 ? 255
                                                                   : (x * y * 7) % 256)};
    // Rays of one colour whose alpha varies, with a soft edge, which only their alphas tell apart, and gaps between
    // them, some wide enough to be passed over.
    Bitmap rays(60, 60);
    for (int y = 0; y < rays.Height; ++y)
        for (int x = 0; x < rays.Width; ++x)
            if ((x < 14 || x >= 46) && (x / 5 + y / 7) % 3 != 0)
                rays.At(x, y) = {230, 190, 60, static_cast<std::uint8_t>((x * 29 + y * 13) % 256 | 1)};
    const Bitmap oneColour = WithSoftEdge(rays);
    ASSERT_EQ(Ink(oneColour).Colour(), (Pixel{230, 190, 60, 255}));
    ASSERT_FALSE(Ink(picture).Colour());

    Bitmap under(61, 47);
    for (size_t i = 0; i < under.Pixels.size(); ++i)
        under.Pixels[i] = {static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i * 3),
                           static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 5)};
    const PixelArea area{under.Width, under.Height, under.Width};
    for (const Bitmap* laid : std::initializer_list<const Bitmap*>{&picture, &oneColour})
        for (const float degrees : {0.0f, 17.0f, -100.0f})
            for (const Vec2 scale : {Vec2{1.37f, 1.12f}, Vec2{0.61f, 0.45f}})
                for (const Color tint : {Color{}, Color{0.9f, 0.5f, 0.2f, 0.6f}})
                    for (const bool isOver : {false, true}) {
                        const Ink ink(*laid);
                        const Transform toArea =
                            Transform::From({30, 22}, degrees, scale) * Transform{.Origin = {-20, -21}};
                        const auto lay = [&](const Ink* known) {
                            Bitmap wholeRows = under;
                            DrawTransformed(*laid, toArea, tint, wholeRows.Pixels.data(), area,
                                            {0, 0, area.Width, area.Height}, Width(), isOver, known);
                            return wholeRows;
                        };
                        Bitmap columns = under;
                        for (int x = 0; x < area.Width; ++x)
                            DrawTransformed(*laid, toArea, tint, &columns.At(x, 0), area, {x, 0, 1, area.Height},
                                            Width(), isOver, &ink);
                        const std::string what = fmt::format("{}° by {}x{}, over: {}, of one colour: {}", degrees,
                                                             scale.X, scale.Y, isOver, laid == &oneColour);
                        ASSERT_EQ(lay(nullptr).Pixels, columns.Pixels) << what;
                        ASSERT_EQ(lay(&ink).Pixels, columns.Pixels) << what;
                    }
}

TEST_P(PicturesTest, APictureAlikeInEachQuarterIsLaidFromOneQuarterAsIfWhole) {
    // Rays of one colour that fade outwards, drawn only roughly alike in each quarter, and made so to the pixel, of an
    // even side and of an odd one.
    const auto rays = [](int side) {
        Bitmap picture(side, side);
        const float middle = static_cast<float>(side) / 2;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - middle;
                const float dy = static_cast<float>(y) + 0.5f - middle + 0.3f;
                const float fade = Clamp01(1.1f - std::hypot(dx, dy) / middle);
                const float turn = std::fmod(std::atan2(dy, dx) + 7, std::numbers::pi_v<float> / 6);
                if (turn < 0.3f && fade > 0)
                    picture.At(x, y) = {250, 240, 200, static_cast<std::uint8_t>(fade * 250)};
            }
        Bitmap made = WithSoftEdge(picture);
        EXPECT_FALSE(Ink(made).IsOwnQuarterTurn());
        MakeOwnQuarterTurn(made);
        return made;
    };
    Bitmap under(97, 91);
    for (size_t i = 0; i < under.Pixels.size(); ++i)
        under.Pixels[i] = {static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i * 3),
                           static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 5)};
    const PixelArea area{under.Width, under.Height, under.Width};
    const PixelRect all{0, 0, area.Width, area.Height};
    for (const int side : {46, 51}) {
        const Bitmap picture = rays(side);
        const Ink ink(picture);
        ASSERT_TRUE(ink.IsOwnQuarterTurn()) << side;
        for (const float degrees : {0.0f, 17.0f, -100.0f, 233.3f})
            for (const Vec2 scale : {Vec2{1.74f, 1.74f}, Vec2{0.61f, -0.61f}})
                for (const Color tint : {Color{}, Color{0.9f, 0.5f, 0.2f, 0.6f}}) {
                    const std::string what = fmt::format("side {}, {}° by {}x{}, tinted: {}", side, degrees, scale.X,
                                                         scale.Y, tint != Color{});
                    const float half = static_cast<float>(side) / 2;
                    const Transform toArea = TurnedQuarters::Snapped(picture, ink,
                                                                     Transform::From({47.3f, 44.6f}, degrees, scale) *
                                                                         Transform{.Origin = {-half, -half}});
                    ASSERT_TRUE(TurnedQuarters::Fits(picture, ink, toArea)) << what;
                    Bitmap whole = under;
                    DrawTransformed(picture, toArea, tint, whole.Pixels.data(), area, all, Width(), true, &ink);
                    TurnedQuarters quarters;
                    quarters.Make(picture, ink, toArea, tint, Width());
                    Bitmap fromQuarters = under;
                    quarters.Lay(fromQuarters.Pixels.data(), area, all, Width());
                    // A sample mixes across before down, and its fractions of a pixel are rounded, so that the same
                    // sample a quarter turn away may come out a level or two of alpha apart.
                    for (size_t i = 0; i < under.Pixels.size(); ++i) {
                        const auto channels = [](Pixel pixel) {
                            return std::array{pixel.B, pixel.G, pixel.R, pixel.A};
                        };
                        const auto [ours, theirs] =
                            std::pair{channels(fromQuarters.Pixels[i]), channels(whole.Pixels[i])};
                        for (size_t channel = 0; channel < 4; ++channel)
                            ASSERT_LE(std::abs(ours[channel] - theirs[channel]), 3) << what << ", pixel " << i;
                    }
                    // Laid a column at a time, as the changed parts of a frame, it comes out the same.
                    Bitmap columns = under;
                    for (int x = 0; x < area.Width; ++x)
                        quarters.Lay(&columns.At(x, 0), area, {x, 0, 1, area.Height}, Width());
                    ASSERT_EQ(columns.Pixels, fromQuarters.Pixels) << what;
                }
        // Nothing else is laid so: a picture scaled unevenly, nor one that differs a quarter turn away.
        const Transform uneven = Transform::From({47, 44}, 10, {1.2f, 1.3f});
        EXPECT_FALSE(TurnedQuarters::Fits(picture, ink, TurnedQuarters::Snapped(picture, ink, uneven)));
        Bitmap other = picture;
        other.At(side / 2 - 3, 2).A ^= 1;
        EXPECT_FALSE(Ink(other).IsOwnQuarterTurn());
    }
}

TEST_P(PicturesTest, APictureIsCopiedAlikeManyPixelsAtOnceAndOneByOne) {
    // Runs of clear and of opaque pixels among translucent ones, as a sprite's edge and middle have.
    Bitmap picture(37, 9);
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            picture.At(x, y) = {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 29),
                                static_cast<std::uint8_t>(x ^ (y * 5)),
                                static_cast<std::uint8_t>(x < 8    ? 0
                                                          : x > 24 ? 255
                                                                   : (x * y * 13) % 256)};
    Bitmap under(40, 12);
    for (size_t i = 0; i < under.Pixels.size(); ++i)
        under.Pixels[i] = {static_cast<std::uint8_t>(i * 5), static_cast<std::uint8_t>(i * 11),
                           static_cast<std::uint8_t>(i * 3), static_cast<std::uint8_t>(i * 7)};
    // Rows of whole eights and rows whose last eight overlap the eight before them, over translucent pixels too.
    for (const PixelRect& part : {PixelRect{2, 1, 34, 7}, PixelRect{9, 1, 19, 7}, PixelRect{5, 0, 24, 9}})
        for (const Color tint : {Color{}, Color{0.9f, 0.5f, 0.2f, 0.6f}})
            for (const bool replaces : {false, true}) {
                Bitmap wholeRows = under;
                CopyPixels(picture, part, tint, &wholeRows.At(3, 2), wholeRows.Width, replaces, Width());
                Bitmap columns = under;
                for (int x = 0; x < part.Width; ++x)
                    CopyPixels(picture, {part.X + x, part.Y, 1, part.Height}, tint, &columns.At(3 + x, 2),
                               columns.Width, replaces, Width());
                ASSERT_EQ(wholeRows.Pixels, columns.Pixels) << "replaces: " << replaces << ", from " << part.X;
                if (!replaces && part.X < 8) {
                    EXPECT_EQ(wholeRows.At(3, 2), under.At(3, 2)) << "clear ink leaves the pixel as it was";
                }
            }
}

TEST_P(RenderTest, ACameraMapsWorldUnitsBothWays) {
    const Camera& camera = *Build("<node component='Camera' unit='128' at='0 40'/>").GetComponent<Camera>();
    EXPECT_EQ(camera.WorldToScreen({1, -2}), (Vec2{668, 744}));
    EXPECT_EQ(camera.ScreenToWorld({668, 744}), (Vec2{1, -2}));
}

INSTANTIATE_TEST_SUITE_P(, RenderTest, testing::ValuesIn(WIDTHS), WidthName);
INSTANTIATE_TEST_SUITE_P(, PicturesTest, testing::ValuesIn(WIDTHS), WidthName);

} // namespace
} // namespace vantrel
