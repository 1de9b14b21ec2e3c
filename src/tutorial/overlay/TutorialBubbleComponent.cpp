/*
 * Fits the bubble to its text, chooses the tail and places both, then shows the shape at once or
 * after a closing popup has left. OnShow does the whole sequence, while MoveTo alone serves a
 * bubble that is already up and follows its target.
 */
#include "tutorial/overlay/TutorialBubbleComponent.h"

#include "backend/ServiceContainer.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Layout.h"
#include "framework/ui/ZPopup.h"
#include "services/resources/ResourceService.h"
#include "tutorial/overlay/KeepOnScreen.h"

namespace vantrel {
namespace {

constexpr float SCREEN_MARGIN = 20;
/// The tail keeps this far from the bubble's sides, clear of its round corners.
constexpr float TAIL_MARGIN = 84;

/// A break after the last word would add an empty line.
std::string WithoutLastBreak(std::string text) {
    // Only the break goes and the tag stays: "Hi\n</color>" becomes "Hi</color>".
    const std::string_view ending = "\n</color>";
    if (text.ends_with(ending))
        text.erase(text.size() - ending.size(), 1);
    return text;
}

} // namespace

REGISTER_COMPONENT(TutorialBubbleComponent);

void TutorialBubbleComponent::Bind(Binder& scene) {
    scene(".", _animator)("Shape", _shape)("Body", _content)("TxtBubble", _text)("ImgTailTop", _topTail)(
        "ImgTailBottom", _bottomTail);
}

void TutorialBubbleComponent::OnShow() {
    // A pop still pending from an earlier show would otherwise play in the middle of this one.
    _pop.Stop();
    _shape->SetActive(true);
    _text->SetText(WithoutLastBreak(Data().BubbleText));
    // The size read below is that of the new text only after this rebuild.
    Layout::Rebuild(*_content);
    Node().Pivot = Data().BubblePivot;
    Node().SetSize(_content->Size());
    ShowTail();
    MoveTo(Data().BubblePosition);

    if (const double leaving = IZPopup::SecondsLeaving(); leaving > 0) {
        _shape->SetActive(false);
        _pop = CallAfter(leaving, [this] {
            _shape->SetActive(true);
            _animator->Play("Pop");
        });
    }
}

void TutorialBubbleComponent::ShowTail() {
    using enum TutorialUIPosition;
    const TutorialUIPosition side = Data().TailVerticalPosition;
    // Any other side leaves both tails as they were.
    if (side != Top && side != Bottom)
        return;
    _topTail->Node().SetActive(side == Top);
    _bottomTail->Node().SetActive(side == Bottom);

    // The top tail is the bottom one turned over, which swaps its left and right.
    if (const TutorialUIPosition curl = Data().TailRotation; curl == Left || curl == Right)
        _tailSprite =
            (curl == Left) == (side == Bottom) ? "Image_Tutorial_BubbleTailLeft" : "Image_Tutorial_BubbleTailRight";
    (side == Top ? _topTail : _bottomTail)
        ->SetSprite(Services().Resource->GetSprite(ResourceUtil::GetUISpriteInfo(_tailSprite), MainKey::Common));
}

void TutorialBubbleComponent::MoveTo(Vec2 position) {
    Node().SetWorldPosition(position);
    // Negative when the bubble was pushed left. The wanted position is set anew on each call, so
    // pushes don't add up.
    const float heldBack = KeepOnScreen(Node(), SCREEN_MARGIN).X;
    const float width = Node().Size().X;
    // With a width of 400, a tail at 50 percent and a push of -30, the tail goes to 200 + 30 = 230
    // and still points at the same spot.
    const float tail = width * Data().TailHorizontalPercentage / 100 - heldBack;
    // At that width the tail stays within 84 to 316. In a bubble narrower than 168 the left margin
    // wins.
    for (const Ref<Image>& image : {_topTail, _bottomTail})
        image->Node().AnchoredPosition.X = std::max(TAIL_MARGIN, std::min(tail, width - TAIL_MARGIN));
}

} // namespace vantrel
