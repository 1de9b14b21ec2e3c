/*
 * Scrolls a map beneath a ParallaxEffect and checks, frame by frame, that the layer's three tiles
 * stay evenly spaced and leave no gap on the screen.
 */
#include "support/engine/EngineTest.h"
#include "ui/effects/ParallaxEffect.h"

namespace vantrel {
namespace {

using ParallaxTest = EngineTest;

TEST_F(ParallaxTest, ALayerKeepsTheScreenCoveredInBothDirectionsAndAcrossShows) {
    Build(R"(<node anchor="fill">
      <node name="Sky" component="ParallaxEffect" scroll="../Map" anchor="fill">
        <node name="Stars" component="ParallaxLayer" speed="0.5" anchor="fill">
          <node anchor="bottom" at="0 -1920"/><node anchor="bottom"/><node anchor="bottom" at="0 1920"/>
        </node>
      </node>
      <node name="Map" component="ZScrollRectExtension" movement="unrestricted" anchor="fill"><node name="Content"/></node>
    </node>)");
    auto& effect = *Find("Sky").GetComponent<ParallaxEffect>();

    // The content moves by 9000, then -15000, then 6000, and is not put back between shows, so
    // each show starts from wherever the last one ended.
    for (const float step : {300.0f, -500.0f, 200.0f}) {
        effect.Show();
        for (int frame = 0; frame < 30; ++frame) {
            Find("Content").AnchoredPosition.Y += step;
            RunFrames(1);
            std::vector<float> heights;
            for (const auto& tile : Find("Stars").Children())
                heights.push_back(tile->AnchoredPosition.Y);
            // Sorted because the tiles may change places as they wrap. Heights of -1920, 0 and
            // 1920 pass; 100, 2020 and 3940 fail, since the bottom is bare.
            std::ranges::sort(heights);
            ASSERT_THAT(heights, testing::ElementsAre(testing::Le(0), heights[0] + 1920, heights[0] + 3840));
            ASSERT_GE(heights[2], 0);
        }
        effect.Hide();
    }
}

} // namespace
} // namespace vantrel
