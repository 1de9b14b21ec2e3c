/*
 * Declares the intro scene's component, which starts the video and a timer together and has one
 * shared ending.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/timer/ZTimer.h"

namespace vantrel {

class VideoPlayer;
class ZButton;

/// Plays the intro, and then loads the game.
class IntroSceneManager final : public Component {
public:
    void Bind(Binder& scene) override;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnSkipClick();
    void OnVideoEnd();
    Routine EndIntro();

    Ref<VideoPlayer> _videoPlayer;
    Ref<ZButton> _btnSkip;
    // Advanced by hand in Update; its total is the time reported on a skip.
    ZTimer _timer{"IntroSceneManager"};
};

} // namespace vantrel
