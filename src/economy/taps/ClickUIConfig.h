#pragma once

/// The tuning of the tap events. Times are in seconds, and so are the rewards: seconds of the sector's earnings.
namespace vantrel::ClickUIConfig {

constexpr int WORKER_CLICK_DEFAULT_DURATION = 10;
constexpr int WORKER_CLICK_ON_BOTTLENECK_DURATION = 20;
constexpr int WORKER_CLICK_FROM_LOOP_DURATION = 5;
constexpr int WORKER_CLICK_REQUEST_LOOP_COOLDOWN = 60;
/// A player who has unlocked this factory is no longer invited to tap the workers.
constexpr const char* WORKER_CLICK_REQUEST_LOOP_LIMITER_SECTOR_ID = "1";
constexpr int WORKER_CLICK_REQUEST_LOOP_LIMITER_FACTORY_INDEX = 3;

constexpr float WORLD_CLICK_SLIDER_CHARGE_PERCENTAGE_EVERY_CLICK = 0.05f;
constexpr float WORLD_CLICK_SLIDER_DISCHARGE_PERCENTAGE_EVERY_SECOND = 0.02f;
/// After the first part of the tutorial.
constexpr float WORLD_CLICK_EVENT_INITIAL_SHOW_TIME = 6;
/// After the game begins, for an event that is already due.
constexpr float WORLD_CLICK_EVENT_SHOW_TIME = 30;
constexpr float WORLD_CLICK_EVENT_DURATION = 20;
constexpr float WORLD_CLICK_EVENT_COOLDOWN = 180;
/// An event that is overdue by this much greets the player at once.
constexpr float WORLD_CLICK_EVENT_THRESHOLD = 2700;
constexpr float WORLD_CLICK_SECTOR_CASH_REWARD = 120;
constexpr float WORLD_CLICK_EVENT_HAND_ANIM_DURATION = 10;
constexpr float WORLD_CLICK_EVENT_BUBBLE_DURATION = 6;
constexpr int WORLD_CLICK_SECTOR_CASH_ANIMATION_REPETITION = 5;

/// After the product tutorial.
constexpr float WORKER_MALFUNCTION_INITIAL_SHOW_TIME = 10;
constexpr const char* WORKER_MALFUNCTION_INITIAL_WORKER_ID = "Meat_Worker_Chicken";
constexpr int WORKER_MALFUNCTION_MIN_COOLDOWN = 60;
constexpr int WORKER_MALFUNCTION_MAX_COOLDOWN = 100; ///< Excluded.
constexpr int WORKER_MALFUNCTION_DURATION = 30;
constexpr int WORKER_MALFUNCTION_FIX_TAP_COUNT = 10;
constexpr float WORKER_MALFUNCTION_SECTOR_CASH_REWARD = 10;
constexpr float WORKER_MALFUNCTION_HAND_ANIM_SHOW_TIME = 5;
constexpr float WORKER_MALFUNCTION_HAND_ANIM_DURATION = 10;
constexpr int WORKER_MALFUNCTION_HAND_ANIM_MAX_SHOW_COUNT = 5;
constexpr float WORKER_MALFUNCTION_BUBBLE_DURATION = 6;

constexpr int WORKER_HEAT_UP_START_CONSECUTIVE_CLICK_COUNT = 5;
constexpr int WORKER_HEAT_UP_MAX_HEAT_CONSECUTIVE_CLICK_COUNT = 25;
constexpr int WORKER_HEAT_UP_HEAT_COUNT_BY_CLICK = 4;
/// Without a tap, before the heat starts to fall.
constexpr int WORKER_HEAT_UP_DISCHARCE_COOLDOWN = 1;
constexpr int WORKER_HEAT_UP_TOTAL_DISCHARCE_DURATION = 2;
/// An overheated worker is blocked for this long.
constexpr int WORKER_HEAT_UP_DISCHARCE_DURATION_AFTER_FULL_HEAT = 4;

} // namespace vantrel::ClickUIConfig
