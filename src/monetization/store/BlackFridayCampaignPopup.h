#pragma once

#include <functional>

namespace vantrel {

struct BlackFridayCampaignPopupData {
    std::function<void()> OnStoreButtonClick;
};

// TODO(#11): the popup.

} // namespace vantrel
