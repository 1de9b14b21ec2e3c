#pragma once

#include "engine/core/Math.h"

/// The tuning that is compiled in. Durations are in seconds.
namespace vantrel::Config {

constexpr int WORKER_COUNT_PER_FACTORY = 8;
constexpr int FACTORY_COUNT_PER_SECTOR = 5;
constexpr int MAX_PRODUCT_LEVEL = 6;
constexpr int MAX_BOOSTER_COUNT = 3;
constexpr int WORKER_CLICK_VESK_MIN_COUNT = 50;
/// The account-login popup waits until this worker is bought.
constexpr const char* WORKER_7_SECTOR_1 = "Meat_Worker_Sheep";

constexpr int TIMER_DEFAULT_INTERVAL = 1;
/// The tick of the countdowns that move a bar.
constexpr float TIMER_INTERVAL = 0.2f;
constexpr float FACTORY_TIMER_STEP = 0.2f;

// The way of a product along the line.
constexpr double WORKER_DISTANCE_RATIO = 2.294;
constexpr float WORKER_DISTANCE_RATIO_FLOAT = 2.294f;
constexpr float PRODUCT_DROP_DURATION = 0.2f;
constexpr float PRODUCT_SELL_TIME_CONSTANT = 1.3f;
constexpr float PRODUCT_SELL_TIME_CONSTANT_DIFF = 0.2f;

/// A worker's supply is short when it cannot finish a product within this time.
constexpr int WARNINGBAR_DURATION_RECOVER = 5;
constexpr int WARNINGBAR_WORKER_INDEX = 0;

constexpr double IDLE_CASH_REWARDED_AD_MULTIPLIER = 2;
constexpr double IDLE_CASH_HC_MULTIPLIER = 3;
/// A second of play earns this many idle seconds.
constexpr double IDLE_CASH_DEC_VALUE_RATIO = 10;
/// The earnings of an absence no longer than this are credited without a popup.
constexpr double IDLE_CASH_POPUP_MIN_DURATION = 60;
constexpr int MAX_OFFLINE_TIME_DURATION = 7200;
constexpr int MAX_OFFLINE_MANAGER_TIME_DURATION = 172800;

constexpr float PLAYFAB_REQUEST_TIMEOUT = 5;
constexpr float PLAYFAB_COMMAND_API_TIMEOUT = 5;
constexpr float PLAYFAB_COMMAND_API_STORE_CATALOG_GET_TIMEOUT = 7;
constexpr float PLAYFAB_COMMAND_API_STORE_ITEM_GET_TIMEOUT = 7;
constexpr float CLOUD_DATASAVE_TIMER_INTERVAL = 120;
constexpr float VESK_REMOTE_CONFIG_REQUEST_TIMEOUT = 3;
constexpr int VESK_REMOTE_CONFIG_REQUEST_TRY_COUNT_MAX = 3;

constexpr float ANALYTIC_TIMER_INTERVAL = 120;
constexpr float ANALYTIC_LOADING_TIME_EXCEED_DURATION = 10;
/// The worker whose purchase counts as engagement.
constexpr int WORKER_NO_FOR_ENGAGEMENT = 5;
constexpr int GAMECOUNT_FOR_SEND_PREDICTION_TYPE_SETTAG = 1;

constexpr double MAX_REWARDEDAD_RESET_DURATION = 24; ///< Hours.
constexpr float INTERSTITIAL_AD_OVERLAY_SHOW_DURATION = 1;
constexpr float INTERSTITIAL_AD_BUTTON_DELAY = INTERSTITIAL_AD_OVERLAY_SHOW_DURATION + 0.15f;

constexpr float REFERENCE_SCREEN_ASPECT_RATIO = 1.7777778f;
constexpr float BOOSTER_BARMAXTIME = 60;
constexpr float BOOSTER_SCALE_RATIO = 0.5f;
constexpr float SHOW_FACTORY_TUTORIAL_DURATION = 5;

} // namespace vantrel::Config

/// Animation timings, in seconds, and drawing orders.
namespace vantrel::AnimConfig {

/// True while a passing spaceship is on screen. Its view sets it.
bool& IS_UFOROCKET_ACTIVE();

constexpr float SPREAD_DURATION = 0.4f;
constexpr float SPREAD_SCALEUP_DURATION = 0.4f;
constexpr float SPREAD_SCALEDOWN_DURATION = 0.7f;
constexpr float SPREAD_SCALEUP_DELAY = 0.04f; ///< From one coin to the next.
constexpr float SPREAD_SCALEDOWN_DELAY = 0.05f;
constexpr float SPREAD_MOVE_DELAY = 0.8f;
/// Coin i flies to the scoreboard in COLLECT_DURATION + i * SPREAD_MOVE.
constexpr float COLLECT_DURATION = 0.8f;
constexpr float SPREAD_MOVE = 0.06f;
constexpr float BASESTATION_OPEN = 0.5f;
constexpr float BASESTATION_CLOSE = 2;

constexpr int PANEL_FACTORY = 0;
constexpr int ORDER_BUILDINGS_UPGRADEARROW = 5;
constexpr int ORDER_COIN_SPREAD = 10;
constexpr int ORDER_PRODUCT = 20;
constexpr int ORDER_WORKER_OUTPUT = 25;
constexpr int ORDER_WORKER = 30;
constexpr int ORDER_PRODUCT_DELIVERY_MACHINE = 40;
constexpr int ORDER_PRODUCTION_LINE = 45;
constexpr int ORDER_PRODUCTION_LINE_MASK = ORDER_PRODUCTION_LINE + 1;
constexpr int ORDER_WORKER_ANIM = 50;
constexpr int ORDER_WORKER_CAPSULE = 60;
constexpr int ORDER_WORKER_CAPSULE_MASK = ORDER_WORKER_CAPSULE + 1;
constexpr int ORDER_WORKER_UPGRADE_ARROW = ORDER_WORKER_CAPSULE + 5;
constexpr int ORDER_WORKER_LOCK = 65;
constexpr int ORDER_SLEEP_ANIM = 65;
constexpr int ORDER_FACTORY_UPGRADEARROW = 65;
constexpr int ORDER_SHIP_MINERAL = 65;
constexpr int ORDER_SHIP_BEAM = 70;
constexpr int ORDER_SHIP = 75;
constexpr int ORDER_SHIP_FIRE = 75;
constexpr int ORDER_FACTORY_LOCKEDSTATE = 80;
constexpr int ORDER_FACTORY_FRAME = 90;
constexpr int ORDER_PRODUCTION_CANVAS = 180;
constexpr int PANEL_BUILDINGS = 600;
constexpr int ORDER_PRODUCTMENUITEM_WORKER = 3100;
constexpr int ORDER_BASE_POPUP = 5000;
constexpr int ORDER_PRODUCTRESEARCHCOMPLETEPOPUP_WORKER = 5100;

} // namespace vantrel::AnimConfig

namespace vantrel::UIConfig {

constexpr Vec2 REFERENCE_RESOLUTION{1080, 1920};

/// The height of one factory slot on the planet screen; 0 until the planet has measured it.
float& FACTORY_HEIGHT();

} // namespace vantrel::UIConfig

/// What the debug options can turn on and off.
namespace vantrel::FeatureConfig {

/// A flag in the preferences, which reads as a bool.
struct Switch {
    const char* Key;
    bool Default;

    operator bool() const;
    void Set(bool isOn) const;
};

constexpr Switch SECTOR_CASH_GALAXY_GEM_COLLECT_ANIMATIONS_ENABLED{"SectorCashGalaxyGemCollectAnimationsEnabled", true};
constexpr Switch SECTOR_CASH_SPREAD_ANIMATION_ENABLED{"SectorCashSpreadAnimationEnabled", true};
constexpr Switch TUTORIAL_BUBBLE_ENABLED{"TutorialBubbleEnabled", true};
/// Opens every button of the game menu, however far the tutorial is.
constexpr Switch TUTORIAL_FULL_UNLOCK_ENABLED{"TutorialFullUnlockEnabled", false};
constexpr Switch EXPLODING_ANIMATION_ENABLED{"ExplodingAnimationEnabled", true};

} // namespace vantrel::FeatureConfig
