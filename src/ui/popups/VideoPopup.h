#pragma once

#include "framework/ui/ZPopup.h"

namespace vantrel {

class VideoPlayer;
class ZButton;

struct VideoData {
    std::string VideoName;
    bool IsTutorialVideo = false;
};

struct VideoPopupData {
    vantrel::VideoData VideoData;
};

/// Plays a video, and tells the tutorial when it is over.
class VideoPopup final : public ZPopup<VideoPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnCloseClick();
    void EndVideo();

    Ref<VideoPlayer> _videoPlayer;
    Ref<ZButton> _btnHide;
    Scheduled _skip;
};

} // namespace vantrel
