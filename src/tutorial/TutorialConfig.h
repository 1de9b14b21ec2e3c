#pragma once

// TODO(#8): the other constants.
namespace vantrel::TutorialConfig {

constexpr const char* SECTOR_TUTORIAL_INTEGRITY_START_SECTOR_ID = "1";

} // namespace vantrel::TutorialConfig
