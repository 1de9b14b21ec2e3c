/*
 * Logs the request, wraps the video in the popup's data and has PopupManager show the video popup.
 */
#include "tutorial/VideoManager.h"

#include "framework/log/ZLog.h"
#include "ui/PopupManager.h"
#include "ui/popups/VideoPopup.h"

namespace vantrel {

void VideoManager::ShowVideo(const VideoData& video) const {
    ZLog::Log("Tutorial VideoPopup Show", ZLogName::Tutorial);
    PopupManager::ShowDefault(PopupName::VideoPopup, VideoPopupData{video});
}

} // namespace vantrel
