/*
 * Runs a review in two posted steps: the first hands out the store page if the backend can be
 * reached, and the second opens the page it is given.
 */
#include "platform/review/AppReview.h"

#include "engine/input/Device.h"
#include "platform/backend/BackendClient.h"

namespace vantrel::AppReview {

void RequestReviewInfo(std::string storePage, std::function<void(ReviewErrorCode, const ReviewInfo&)> onAnswer) {
    App().Post([storePage = std::move(storePage), onAnswer = std::move(onAnswer)] {
        // Reachability is judged when the posted action runs, not when the caller asks.
        if (App().Provided<BackendClient>().IsReachable())
            onAnswer(ReviewErrorCode::NoError, {storePage});
        else
            onAnswer(ReviewErrorCode::ErrorRequestingFlow, {});
    });
}

void LaunchReviewFlow(ReviewInfo info, std::function<void(ReviewErrorCode)> onEnd) {
    App().Post([info = std::move(info), onEnd = std::move(onEnd)] {
        // The info from a failed request has no page, so launching with it opens nothing.
        if (info.StorePage.empty())
            return onEnd(ReviewErrorCode::ErrorLaunchingFlow);
        Device::Instance().OpenUrl(info.StorePage);
        onEnd(ReviewErrorCode::NoError);
    });
}

} // namespace vantrel::AppReview
