#pragma once

namespace vantrel {

struct AdCampaignPopupData {};

// TODO(#10): the popup.

} // namespace vantrel
