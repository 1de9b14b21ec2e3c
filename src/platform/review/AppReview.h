#pragma once

#include "engine/core/Enum.h"

#include <functional>

namespace vantrel {

NAMED_ENUM(ReviewErrorCode, NoError, ErrorRequestingFlow, ErrorLaunchingFlow);

struct ReviewInfo {
    std::string StorePage;
};

/// Asks the player for a rating. A desktop has no dialog for that, so the flow opens the game's store page.
/// Both steps answer on a later frame.
namespace AppReview {

/// Fails while the device is offline.
void RequestReviewInfo(std::string storePage, std::function<void(ReviewErrorCode, const ReviewInfo&)> onAnswer);
void LaunchReviewFlow(ReviewInfo info, std::function<void(ReviewErrorCode)> onEnd);

} // namespace AppReview
} // namespace vantrel
