#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Button;
class Image;
class Text;

/// The ad as the player sees it: a clip over everything else, a countdown, and a close button that works at any time.
class AdScreen final : public Component {
public:
    static constexpr double SECONDS = 5;

    Event<> OnClicked;
    Event<> OnEnded;
    Event<bool> OnClosed; ///< Whether it was watched to its end.

    void Bind(Binder& scene) override;
    void Play(bool isRewarded);

private:
    Routine CountDown(bool isRewarded);
    void Close();

    Ref<Button> _btnClip;
    Ref<Button> _btnClose;
    Ref<Text> _txtCountdown;
    Ref<Image> _imgProgress;
    Ref<vantrel::Node> _closeHint;
    bool _hasEnded = false;
};

} // namespace vantrel
