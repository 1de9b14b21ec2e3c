#pragma once

namespace vantrel::TutorialConfig {

constexpr const char* PRODUCT_TUTORIAL_INTEGRITY_PRODUCT_ID = "Product_Cow";
/// The Sector part begins in the first and leads to the second.
constexpr const char* SECTOR_TUTORIAL_INTEGRITY_START_SECTOR_ID = "1";
constexpr const char* SECTOR_TUTORIAL_INTEGRITY_FINISH_SECTOR_ID = "2";
/// The worker whose appearance the Store part waits for.
constexpr const char* STORE_TUTORIAL_START_WORKER_ID = "2";
constexpr const char* STORE_TUTORIAL_START_FACTORY_ID = "1";

constexpr int TRANSPORTER_TARGET_LEVEL_FOR_STEP_7 = 10;
constexpr int FACTORY_TARGET_LEVEL_FOR_STEP_10 = 10;
constexpr int WORKER_TARGET_LEVEL_FOR_STEP_14 = 10;
constexpr int BASESTATION_TARGET_LEVEL_FOR_STEP_1 = 2;
constexpr const char* PART_5_STEP_1_TARGET_SECTOR_ID = "1";
constexpr int PART_5_STEP_1_TARGET_FACTORY_SLOT_INDEX = 0;
constexpr int PART_5_STEP_1_TARGET_WORKER_SLOT_INDEX = 0;

} // namespace vantrel::TutorialConfig
