/*
 * Plays the clip named in the popup's data and ends in EndVideo, whether the clip runs out, the
 * player closes it or the clip is unknown. EndVideo hides the popup, then reports a tutorial video
 * to analytics and to the tutorial. OnHide undoes what OnShow set up on either of its paths.
 */
#include "ui/popups/VideoPopup.h"

#include "data/tutorial/TutorialActionData.h"
#include "engine/animation/VideoPlayer.h"
#include "engine/scene/Binder.h"
#include "framework/log/ZLog.h"
#include "framework/widgets/ZButton.h"
#include "services/analytics/AnalyticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"

namespace vantrel {

REGISTER_COMPONENT(VideoPopup);

void VideoPopup::Bind(Binder& scene) {
    scene("Video", _videoPlayer)("BtnHide", _btnHide);
}

void VideoPopup::OnShow() {
    const std::string& name = Data().VideoData.VideoName;
    if (!VideoPlayer::HasClip(name)) {
        ZLog::Error("Tutorial: Video is not in the list\nVideo Name:" + name, ZLogName::Tutorial);
        // The tutorial must go on, but not from inside the step that is starting.
        _skip = CallAfter(0, [this] { EndVideo(); });
        // Neither listener is attached on this path, so the scheduled EndVideo is what closes the
        // popup; OnHide stops it if the popup is hidden sooner.
        return;
    }
    _videoPlayer->Clip = name;
    _videoPlayer->OnEnded.Add(this, &VideoPopup::EndVideo);
    _videoPlayer->Play();
    _btnHide->AddOnClickListener(this, &VideoPopup::OnCloseClick);
}

void VideoPopup::OnHide() {
    _skip.Stop();
    _videoPlayer->OnEnded.RemoveAll(this);
    _btnHide->RemoveOnClickListener();
}

void VideoPopup::OnCloseClick() {
    Managers().Audio->PlayCloseButtonAudio();
    EndVideo();
}

void VideoPopup::EndVideo() {
    // Copied, so that the lines after Hide() do not depend on the popup still holding its data.
    const VideoData video = Data().VideoData;
    ZLog::Log("Video is ended\n" + video.VideoName, ZLogName::Tutorial);
    // Closed first, so that what the tutorial shows next knows that the video is still leaving the screen.
    Hide();
    if (video.IsTutorialVideo) {
        if (TutorialHelper::IsTutorialActive()) {
            const TutorialPartId part = TutorialHelper::InProgressPart();
            Analytics().Firebase->TutorialStepComplete({.PartId = ToString(part),
                                                        .StepId = TutorialHelper::InProgressStep(part).value_or(""),
                                                        .StepName = video.VideoName});
        }
        // Raised for a tutorial video even when no tutorial is active; that check guards the
        // analytics alone.
        Managers().Tutorial->InvokeStepAction(TutorialActionDataVideoShow(video.VideoName));
    }
}

} // namespace vantrel
