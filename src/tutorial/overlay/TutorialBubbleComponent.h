#pragma once

#include "data/tutorial/TutorialUIData.h"
#include "framework/ui/ZComponent.h"

namespace vantrel {

class Animator;
class Image;
class Text;

struct TutorialBubbleComponentData {
    Vec2 BubblePosition; ///< Of its pivot, on the screen.
    Vec2 BubblePivot;
    std::string BubbleText;
    TutorialUIPosition TailVerticalPosition{};
    TutorialUIPosition TailRotation{}; ///< The side to which the tail curls.
    float TailHorizontalPercentage = 0;
};

/// The guide's speech bubble. It takes the size of its text, and pops in once no closed popup is still leaving the
/// screen, whose words would otherwise be read through its own.
class TutorialBubbleComponent final : public ZComponent<TutorialBubbleComponentData> {
public:
    void Bind(Binder& scene) override;

    /// Where the screen's edge holds the bubble back, the tail goes on alone.
    void MoveTo(Vec2 position);

private:
    void OnShow() override;
    void ShowTail();

    Ref<Animator> _animator;
    Ref<vantrel::Node> _shape;
    Ref<vantrel::Node> _content;
    Ref<Text> _text;
    Ref<Image> _topTail;
    Ref<Image> _bottomTail;
    std::string _tailSprite = "Image_Tutorial_BubbleTailLeft";
    Scheduled _pop;
};

} // namespace vantrel
