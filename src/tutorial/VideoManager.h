#pragma once

#include "framework/lifecycle/ZManager.h"

namespace vantrel {

struct VideoData;

/// Opens the video popup, which plays the video and tells the tutorial when it is over.
class VideoManager final : public ZManager {
public:
    void ShowVideo(const VideoData& video) const;
};

} // namespace vantrel
