#pragma once

#include "server/core/Payload.h"
#include "server/core/Time.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantrel::server {

enum class RewardType { Currency, Boost, Ads, Manager };
enum class RewardSubType { SC = 1, HC, IdleCash };

struct Reward {
    RewardType Type = RewardType::Currency;
    RewardSubType SubType = RewardSubType::SC;
    /// Gems, seconds of earnings, uses of a booster, or minutes of an entitlement.
    int Amount = 0;

    int Gems() const { return Type == RewardType::Currency && SubType == RewardSubType::HC ? Amount : 0; }
};

/// What finishing a wait early costs: so many gems for each step of it, begun or whole.
struct SkipPricing {
    int StepSeconds = 60;
    int GemsPerStep = 0;
};

/// Paid for each level interval that the departments of one kind have passed between them.
struct LevelReward {
    int MaxFraction = 0;
    server::Reward Reward;
};

struct SectorConfig {
    std::string Id;
    Millis UnlockDuration = 0;
    std::vector<std::string> Products;
    /// The first entry leads from level 1 to level 2.
    std::vector<Millis> ResearchDurations;
    /// By "Factory", "Transporter" or "Worker".
    std::map<std::string, LevelReward> LevelRewards;
    std::map<int, Reward> BaseStationRewards;
    /// By part and step.
    std::map<std::pair<int, int>, Reward> TutorialRewards;
};

struct BoosterConfig {
    std::string Category;
    std::string Type;
    std::string Multiplier;
    Millis Duration = 0;
};

struct CatalogItem {
    std::string Id;
    std::string Class;
    /// What a store item gives; an offer gives its `Bundle` instead.
    std::optional<server::Reward> Reward;
    std::vector<std::string> Bundle;
    std::optional<int> GemPrice;
    bool SoldForMoney = false;
    /// An entitlement that never ends, whatever its amount.
    bool Permanent = false;
};

struct StarterOffer {
    std::string Id;
    Millis Duration = 0;
};

struct SuperDeal {
    std::string Id;
    Millis Duration = 0;
    Millis Cooldown = 0;
    /// Its name, art and texts, as the game is sent them.
    Json Description;
};

struct MiniGameConfig {
    int MaxTickets = 0;
    int TicketGain = 0;
    Millis TicketInterval = 0;
    int AdTickets = 0;
    int RefillTickets = 0;
    int RefillPrice = 0;
    Millis PrizeRefreshDuration = 0;
    std::vector<int> ChestGems;
    /// The most prizes that one grab brings up, and the mini-chest prizes that fill a chest.
    int PrizesPerGrab = 0;
    int PrizesPerChest = 0;
};

/// The generated `backend.json`: what the rules need of it in checked form, and the rest as it is served.
struct Config {
    /// Throws `std::runtime_error`, naming the file and the fault.
    static Config Load(const std::filesystem::path& file);

    Json Document;
    std::map<std::string, std::string> TitleData;

    std::string TitleId;
    int ApiVersion = 0;
    int StartingGems = 0;
    std::vector<std::string> DefaultTags;

    /// The first is open from the start.
    std::vector<SectorConfig> Sectors;
    SkipPricing SectorSkip;
    SkipPricing ResearchSkip;
    Millis ResearchAdSkip = 0;

    std::map<std::string, BoosterConfig> Boosters;
    std::string FreeBoosterId;
    Millis MaxAdCampaign = 0;

    /// Gems that buy a placement's reward without its video; 0 where they don't.
    std::map<std::string, int> AdClaimPrices;
    /// Videos of a placement that count in one UTC day.
    std::map<std::string, int> AdLimits;
    Reward StreakReward;
    int StreakLength = 0;
    bool FreeGiftActive = false;
    Millis FreeGiftCooldown = 0;

    std::map<std::string, CatalogItem> Catalog;
    /// By store id, as served.
    std::map<std::string, Json> Stores;
    int FirstPurchaseGems = 0;
    std::string AdFreeTrialId;
    Millis AdFreeTrialDuration = 0;
    std::vector<StarterOffer> StarterOffers;
    std::vector<SuperDeal> SuperDeals;

    std::map<std::string, MiniGameConfig> MiniGames;
    /// By the payload key that counts prizes of that size.
    std::map<std::string, int> PrizeGems;
};

} // namespace vantrel::server
