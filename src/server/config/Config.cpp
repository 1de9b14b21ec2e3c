/*
 * Parses the backend's JSON file into a `Config` and refuses one that breaks the rules checked
 * here. `Read` keeps the whole document, then hands it or its sections to one reader per topic,
 * each filling its own members of the same `Config`. Title data has to be filled first, because
 * the rewards, a research skip and the ad campaign's limit are taken from its texts. Required
 * members are fetched with `at`, so a missing key throws instead of leaving a default behind.
 * `Load` wraps whatever is thrown into one error that names the file.
 */
#include "server/config/Config.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace vantrel::server {
namespace {

// Callers build `fault` before the condition is tested, so its text must be valid to compose even
// when the check passes.
void Expect(bool condition, const std::string& fault) {
    if (!condition)
        throw std::runtime_error(fault);
}

// Amounts may be fractions: 1.5 with `MINUTE` gives 90 seconds. The product is rounded to the
// nearest whole `Millis`, not cut off.
Millis Duration(const Json& amount, Millis unit) {
    return std::llround(amount.get<double>() * static_cast<double>(unit));
}

/// The first entry of `list` whose member `key` is `value`.
const Json& Entry(const Json& list, const char* key, const Json& value) {
    // An entry before the match that lacks `key` throws from `at`. The result refers into `list`,
    // which must outlive it.
    const auto entry = std::find_if(list.begin(), list.end(), [&](const Json& each) { return each.at(key) == value; });
    Expect(entry != list.end(), fmt::format("an entry with {} {} is missing", key, value.dump()));
    return *entry;
}

Reward ReadReward(const Json& reward) {
    return {reward.at("RewardType"), reward.at("RewardSubType"), reward.at("Amount")};
}

// Turns a price per minute into one per step. The division counts whole minutes: a step of 300
// seconds at 2 gems a minute costs 5 * 2 = 10 gems.
SkipPricing ReadPricing(const Json& pricing) {
    const int step = pricing.at("PriceUpdatePerXSeconds");
    Expect(step > 0, "PriceUpdatePerXSeconds must be positive");
    return {step, pricing.at("HCValueOfMinute").get<int>() * (step / 60)};
}

// Each source name serves twice, as the start of the JSON key ("Factory" reads
// "FactoryRewardConfig") and as the key in `LevelRewards`.
void ReadSectorRewards(SectorConfig& sector, const Json& rewards) {
    for (const std::string source : {"Factory", "Transporter", "Worker"}) {
        const Json& level = rewards.at(source + "RewardConfig");
        sector.LevelRewards[source] = {level.at("MaxLevelFraction"), ReadReward(level.at("Reward"))};
    }
    // The game gives only the first reward of a base-station level.
    for (const Json& level : rewards.at("BaseStationRewardConfigList"))
        sector.BaseStationRewards[level.at("Level")] = ReadReward(level.at("Rewards").at(0));
    // Steps are keyed by part and step together, so a step id may recur in another part; a
    // repeated pair keeps its last reward.
    for (const Json& step : rewards.at("TutorialRewardConfigList"))
        sector.TutorialRewards[{step.at("PartId"), step.at("StepId")}] = ReadReward(step.at("Reward"));
}

// Keeps the order of `SectorConfigList`, which matters because the first sector is the one open
// from the start.
void ReadSectors(Config& config, const Json& document, const Json& rewards) {
    for (const Json& entry : document.at("SectorConfig").at("SectorConfigList")) {
        SectorConfig& sector = config.Sectors.emplace_back();
        sector.Id = entry.at("SectorId");
        sector.UnlockDuration = Duration(entry.at("UnlockDuration"), MINUTE);
        // Products are an object keyed by sector id, while research times and rewards are lists
        // that have to be searched for it. A sector missing from one of the three fails the load.
        document.at("Products").at(sector.Id).get_to(sector.Products);
        const Json& products = Entry(document.at("ProductConfig").at("ProductConfigList"), "SectorId", sector.Id);
        for (const Json& hours : products.at("WaitingTime"))
            sector.ResearchDurations.push_back(Duration(hours, HOUR));
        ReadSectorRewards(sector, Entry(rewards.at("RewardConfigList"), "SectorId", sector.Id));
    }
    // `NamedOrFirstSector` takes the front of this list unchecked, so it must not be empty.
    Expect(!config.Sectors.empty(), "there are no sectors");
    config.SectorSkip = ReadPricing(document.at("GameConfig").at("Sector"));
    config.ResearchSkip = ReadPricing(document.at("GameConfig").at("ProductResearch"));
    // Title data holds text even where the document has a number, hence the conversion. The value
    // is in seconds, and text that doesn't start with a number throws.
    config.ResearchAdSkip = std::stoi(config.TitleData.at("ProductResearch_SkipAd_Duration")) * SECOND;
}

// The free booster stands outside the list but goes into the same map, so a lookup by
// `FreeBoosterId` finds it. Being added last, it replaces a listed booster with the same id.
void ReadBoosters(Config& config, const Json& boosters) {
    const auto add = [&](const Json& booster) {
        config.Boosters[booster.at("Id")] = {booster.at("Category"), booster.at("Type"), booster.at("MultiplierValue"),
                                             Duration(booster.at("Duration"), MINUTE)};
    };
    std::ranges::for_each(boosters.at("BoosterConfigList"), add);
    add(boosters.at("FreeBoosterConfig"));
    config.FreeBoosterId = boosters.at("FreeBoosterConfig").at("Id");
    config.MaxAdCampaign = std::stoi(config.TitleData.at("AdCampaign_Duration_Max")) * SECOND;
}

// Both maps are filled under the same placement names, so a placement with a price also has a
// limit. The streak and the free gift come from the rewards in the title data, not from the ad
// section.
void ReadAds(Config& config, const Json& document, const Json& rewards) {
    for (const Json& placement : document.at("AdConfig").at("AdConfigData").at("AdConfigList")) {
        config.AdClaimPrices[placement.at("PlacementName")] = placement.at("HCCost");
        config.AdLimits[placement.at("PlacementName")] = placement.at("Limit");
    }

    const Json& streak = rewards.at("CommonRewardConfig").at("WatchAdStreak").at("AdCampaign");
    config.StreakReward = ReadReward(streak.at("Reward"));
    config.StreakLength = streak.at("RequiredWatchCount");

    const Json& gift = rewards.at("CommonRewardConfig").at("WatchAdForReward").at("StoreFreeSectorCashAd");
    config.FreeGiftActive = gift.at("ActiveState");
    config.FreeGiftCooldown = Duration(gift.at("ResetDuration"), SECOND);
}

// An entry is either an offer, with a `Bundle` and no `Reward`, or a plain item with a `Reward`.
// `ReadCatalog` relies on that to tell them apart.
CatalogItem ReadCatalogItem(const Json& entry) {
    CatalogItem item;
    item.Id = entry.at("ItemId");
    item.Class = entry.value("ItemClass", "");
    // A `Bundle` that is present but null counts as none, so the entry is read as a plain item.
    if (const auto bundle = entry.find("Bundle"); bundle != entry.end() && !bundle->is_null()) {
        bundle->at("BundledItems").get_to(item.Bundle);
    } else {
        // The custom data is JSON inside a string, and its numbers are strings too, so it takes a
        // second parse and `stoi`. "0" for `RewardType` and "2" for `RewardSubType` make a reward
        // in gems.
        const Json custom = Json::parse(entry.at("CustomData").get<std::string>());
        const auto number = [&](const char* key) { return std::stoi(custom.at(key).get<std::string>()); };
        item.Reward = {RewardType{number("RewardType")}, RewardSubType{number("RewardSubType")}, number("Amount")};
        item.Permanent = custom.value("ProductType", "") == "NonConsumable";
    }
    return item;
}

// Fills the whole catalogue before resolving an id, since bundles and stores may name items that
// come later in the list.
void ReadCatalog(Config& config, const Json& document) {
    for (const Json& entry : document.at("Catalog"))
        config.Catalog[entry.at("ItemId")] = ReadCatalogItem(entry);
    // The check comes first because `operator[]` would quietly add an empty item for an unknown
    // id.
    const auto item = [&](const std::string& id) -> CatalogItem& {
        Expect(config.Catalog.contains(id), id + " is not in the catalogue");
        return config.Catalog[id];
    };

    // Bundles go one level deep: a part must carry its own reward, so an offer inside an offer is
    // refused.
    for (const auto& [id, offer] : config.Catalog)
        for (const std::string& part : offer.Bundle)
            Expect(item(part).Reward.has_value(), id + " holds another offer");

    for (const Json& store : document.at("Stores")) {
        config.Stores[store.at("StoreId")] = store;
        for (const Json& listing : store.at("Store")) {
            CatalogItem& listed = item(listing.at("ItemId"));
            // A listing without a gem price is taken as sold for money. An item listed both ways
            // gets both marks, and of several gem prices the last one read stays.
            if (const Json& prices = listing.at("VirtualCurrencyPrices"); prices.contains("HC"))
                listed.GemPrice = prices.at("HC").get<int>();
            else
                listed.SoldForMoney = true;
        }
    }
    // The game asks for these two lists once a second for as long as they are empty.
    for (const std::string id : {"store_removeads_offer", "store_offlinecashmanager_offer"})
        Expect(config.Stores.contains(id) && !config.Stores[id].at("Store").empty(), id + " sells nothing");

    config.FirstPurchaseGems = document.at("FirstPurchaseGems");
    const Json& trial = document.at("FreeRemoveAdsConfig").at("FreeRemoveAdsConfigData").at("FreeRemoveAdsReward");
    // Going through `item` makes the load fail when the trial names something outside the
    // catalogue.
    config.AdFreeTrialId = item(trial.at("Id")).Id;
    config.AdFreeTrialDuration = Duration(trial.at("Duration"), MINUTE);
}

// Starter offers follow `OfferSequence`, not the order of `OfferConfigs`; a config that the
// sequence leaves out is ignored.
void ReadOffers(Config& config, const Json& document) {
    const Json& starter = document.at("OfferConfig").at("StarterOfferConfigData");
    for (const Json& id : starter.at("OfferSequence"))
        config.StarterOffers.push_back(
            {id, Duration(Entry(starter.at("OfferConfigs"), "Id", id).at("Duration"), HOUR)});
    Expect(!config.StarterOffers.empty(), "there are no starter offers");

    // Each deal is copied, so erasing the cooldown changes only the description kept for the game,
    // not `Document`.
    for (Json deal : document.at("SuperDeals")) {
        const Millis cooldown = Duration(deal.at("CooldownHours"), HOUR);
        deal.erase("CooldownHours");
        config.SuperDeals.push_back({deal.at("Id"), Duration(deal.at("Duration"), HOUR), cooldown, deal});
    }
}

void ReadMiniGames(Config& config, const Json& miniGames, const Json& limits) {
    for (const std::string prize : {"HCSmall", "HCMedium", "HCLarge"})
        config.PrizeGems[prize + "Count"] = miniGames.at("MiniGameRewardConfig").at(prize);
    for (const Json& game : miniGames.at("MiniGameConfigList")) {
        // The two prize limits come from a separate object keyed by game id, so a game without an
        // entry there fails the load. `added` refers to the element stored in the map.
        const MiniGameConfig& added = config.MiniGames[game.at("Id")] = {
            .MaxTickets = game.at("MaxTicketCount"),
            .TicketGain = game.at("TicketIncreaseCount"),
            .TicketInterval = Duration(game.at("TicketRefreshDuration"), SECOND),
            .AdTickets = game.at("AdTicketIncreaseCount"),
            .RefillTickets = game.at("RefillTicketWithHCCount"),
            .RefillPrice = game.at("RefillTicketsWithHCPrice"),
            .PrizeRefreshDuration = Duration(game.at("PrizePoolRefreshDuration"), SECOND),
            .ChestGems = Entry(game.at("MiniChestRewardConfigList"), "SubType", RewardSubType::HC).at("AmountList"),
            .PrizesPerGrab = limits.at(game.at("Id").get<std::string>()).at("PrizesPerGrab"),
            .PrizesPerChest = limits.at(game.at("Id").get<std::string>()).at("PrizesPerChest"),
        };
        // Tested after the conversion, so an interval that rounds down to 0 is refused as well.
        Expect(added.TicketInterval > 0, "TicketRefreshDuration must be positive");
        Expect(added.PrizesPerGrab > 0 && added.PrizesPerChest > 0,
               "PrizesPerGrab and PrizesPerChest must be positive");
    }
}

Config Read(std::istream& stream) {
    Config config;
    const Json& document = config.Document = Json::parse(stream);
    config.TitleId = document.at("TitleId");
    config.ApiVersion = document.at("PlayFabConfig").at("ApiVersion");
    config.StartingGems = document.at("StartingGems");
    document.at("DefaultTags").get_to(config.DefaultTags);
    // Strings are kept as they are and other values as their JSON text: 5 becomes "5".
    // `Reward_Config` can therefore be parsed below whether it was written as a string or as an
    // object.
    for (const auto& [key, value] : document.at("TitleData").items())
        config.TitleData[key] = value.is_string() ? value.get<std::string>() : value.dump();

    const Json rewards = Json::parse(config.TitleData.at("Reward_Config"));
    ReadSectors(config, document, rewards);
    ReadBoosters(config, document.at("BoostersConfig"));
    ReadAds(config, document, rewards);
    ReadCatalog(config, document);
    ReadOffers(config, document);
    ReadMiniGames(config, document.at("MiniGameConfig"), document.at("MiniGameLimits"));
    return config;
}

} // namespace

Config Config::Load(const std::filesystem::path& file) {
    try {
        std::ifstream stream(file);
        // Checked before parsing, which would otherwise report a syntax error for a file that was
        // never opened.
        Expect(stream.is_open(), "it can't be opened");
        return Read(stream);
    } catch (const std::exception& fault) {
        throw std::runtime_error(
            fmt::format("The backend's configuration {} is unusable: {}", file.string(), fault.what()));
    }
}

} // namespace vantrel::server
