/*
 * Scrolls layers of repeated tiles at their own speeds behind a scroll view. On each change of the
 * view the effect works out how far the content has moved and hands that distance to every layer.
 * A layer shifts its tiles and, when an end comes into the screen, carries the tile from the far
 * end over to it. FindEnds must run before Move, which relies on the two indexes.
 */
#include "ui/effects/ParallaxEffect.h"

#include "engine/input/Screen.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZScrollRectExtension.h"

namespace vantrel {

REGISTER_COMPONENT(ParallaxLayer);
REGISTER_COMPONENT(ParallaxEffect);

void ParallaxLayer::Bind(Binder& scene) {
    // Set before `image-height` is read; the other way round the screen's height would replace the
    // template's.
    ImageHeight = Screen::Size().Y;
    scene(".", DuplicateTransformList).Value("speed", ParallaxSpeed).Value("image-height", ImageHeight);
}

/// The tiles keep their places between shows, so the first need not be the lowest any more.
void ParallaxLayer::FindEnds() {
    const auto height = [](const Ref<vantrel::Node>& tile) { return tile->AnchoredPosition.Y; };
    const auto [lowest, highest] = std::ranges::minmax_element(DuplicateTransformList, {}, height);
    DownIndex = static_cast<int>(lowest - DuplicateTransformList.begin());
    UpIndex = static_cast<int>(highest - DuplicateTransformList.begin());
}

void ParallaxLayer::Move(float contentDistance) {
    for (const Ref<vantrel::Node>& tile : DuplicateTransformList)
        tile->AnchoredPosition.Y += contentDistance * ParallaxSpeed;

    const int count = static_cast<int>(DuplicateTransformList.size());
    Vec2& lowest = DuplicateTransformList.at(DownIndex)->AnchoredPosition;
    Vec2& highest = DuplicateTransformList.at(UpIndex)->AnchoredPosition;
    // The bottom end has risen above 0, so the highest tile goes beneath it. With tiles at 10,
    // 1010 and 2010 and a height of 1000, the third goes to -990; DownIndex becomes 2 and UpIndex
    // (2 + 3 - 1) % 3 = 1. This works because the list stays in order of height, read as a ring.
    if (lowest.Y > 0) {
        highest = {0, lowest.Y - ImageHeight};
        DownIndex = std::exchange(UpIndex, (UpIndex + count - 1) % count);
    } else if (highest.Y < Screen::Size().Y) {
        // The same in the other direction: the lowest tile goes on top, and the next one in the
        // ring becomes the lowest.
        lowest = {0, highest.Y + ImageHeight};
        UpIndex = std::exchange(DownIndex, (DownIndex + 1) % count);
    }
}

void ParallaxEffect::Bind(Binder& scene) {
    std::string scroll;
    scene.Value("scroll", scroll)(scroll, _scrollRect)(".", _parallaxLayerList);
}

void ParallaxEffect::Init() {
    // Taken afresh at each show, so that scrolling done while hidden does not arrive as one big
    // jump.
    _lastContentPositionY = _scrollRect->Content().AnchoredPosition.Y;
    for (const Ref<ParallaxLayer>& layer : _parallaxLayerList)
        layer->FindEnds();
}

void ParallaxEffect::OnShow() {
    Init();
    _scrollRect->OnValueChanged.Add(this, &ParallaxEffect::CalculateParallaxPositions);
}

void ParallaxEffect::OnHide() {
    _scrollRect->OnValueChanged.RemoveAll(this);
}

void ParallaxEffect::CalculateParallaxPositions() {
    const float position = _scrollRect->Content().AnchoredPosition.Y;
    // The exchange stores the new position and returns the old one, so a move from 100 to 130
    // gives 30.
    const float distance = position - std::exchange(_lastContentPositionY, position);
    for (const Ref<ParallaxLayer>& layer : _parallaxLayerList)
        layer->Move(distance);
}

} // namespace vantrel
