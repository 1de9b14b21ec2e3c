#pragma once

namespace vantrel {

struct BoosterFinishedReminderPopupData {};

// TODO(#10): the popup.

} // namespace vantrel
