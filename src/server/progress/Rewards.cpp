// Rewards for levels and tutorial steps. The device shows them at once and reports only the newest level, so each
// report pays for all the levels since the last one.

#include "server/Features.h"
#include "server/config/Lookup.h"
#include "server/economy/Gems.h"

#include <fmt/core.h>

#include <array>

namespace vantrel::server {
namespace {

/// A reply numbers its source by the place here, from 1.
constexpr std::array SOURCES{"Tutorial", "BaseStation", "Factory", "Transporter", "Worker"};

using Rewards = std::vector<Reward>;

void Pay(const Call& call, const Rewards& rewards, std::string_view reason) {
    for (const Reward& reward : rewards)
        AddGems(call, reward.Gems(), reason);
}

/// Notes that everything up to `reached` is paid for, and returns how far that was so before.
std::int64_t AdvancePaid(const Call& call, std::string_view name, std::int64_t reached) {
    const std::int64_t paid = call.Mark(name);
    if (reached > paid)
        call.SetMark(name, reached);
    return paid;
}

/// Paid once, but a repeat is shown the gift again: the tutorial can't go on without it.
Rewards GiveTutorialReward(const Call& call, const Payload& claim) {
    const auto& rewards = NamedOrFirstSector(call.Config, claim).TutorialRewards;
    const auto reward = rewards.find({claim.Int("PartId"), claim.Int("StepId")});
    Require(reward != rewards.end(), "That tutorial step has no reward");
    const std::string name = fmt::format("tutorial {}.{}", reward->first.first, reward->first.second);
    if (call.ClaimOnce(name))
        Pay(call, {reward->second}, name);
    return {reward->second};
}

Rewards GiveBaseStationRewards(const Call& call, const Payload& claim) {
    // A base station has the id of its sector.
    const SectorConfig& sector = NamedSector(call.Config, claim, claim.Has("SectorId") ? "SectorId" : "Id");
    const auto& rewards = sector.BaseStationRewards;
    const std::int64_t reached = claim.Int("Level", 0, rewards.empty() ? 0 : rewards.rbegin()->first);
    const std::string name = "BaseStation levels of sector " + sector.Id;
    const std::int64_t paid = AdvancePaid(call, name, reached);

    Rewards due;
    for (const auto& [level, reward] : rewards)
        if (level > paid && level <= reached)
            due.push_back(reward);
    Pay(call, due, name);
    return due;
}

Rewards GiveLevelRewards(const Call& call, const Payload& claim) {
    const SectorConfig& sector = NamedSector(call.Config, claim);
    const auto& [source, config] = Named(sector.LevelRewards, claim, "Source");
    const std::int64_t reached = claim.Int("TotalLevelFraction", 0, config.MaxFraction);
    const std::string name = source + " levels of sector " + sector.Id;
    const std::int64_t paid = AdvancePaid(call, name, reached);
    if (reached <= paid)
        return {};

    Reward due = config.Reward;
    due.Amount *= static_cast<int>(reached - paid);
    Pay(call, {due}, name);
    return {due};
}

Json Describe(const Reward& reward) {
    constexpr std::array types{"Currency", "Boost", "Ads", "Manager"};
    constexpr std::array subTypes{"SC", "HC", "IdleCash"};
    return {{"AllowGive", true},
            {"RewardType", types.at(static_cast<std::size_t>(reward.Type))},
            {"RewardSubType", subTypes.at(static_cast<std::size_t>(reward.SubType) - 1)},
            {"Amount", reward.Amount}};
}

Json Give(const Call& call, const Payload& claim) {
    const std::string source = claim.Text("Source");
    const Rewards rewards = source == "Tutorial"      ? GiveTutorialReward(call, claim)
                            : source == "BaseStation" ? GiveBaseStationRewards(call, claim)
                                                      : GiveLevelRewards(call, claim);
    Json results = Json::array();
    for (const Reward& reward : rewards)
        results.push_back(Describe(reward));
    return {{"Source", std::ranges::find(SOURCES, source) - SOURCES.begin() + 1},
            {"RewardResultDataList", std::move(results)}};
}

Json GiveReward(Call& call) {
    return Give(call, call.Args);
}

/// Pays at start-up for levels that were never reported. The device reads its balance next, and after that a popup
/// adds these gems to it.
Json GivePastProgress(Call& call) {
    const std::int64_t before = Gems(call);
    Json results = Json::array();
    for (const char* source : {"BaseStation", "Factory", "Transporter", "Worker"}) {
        const Payload claim = call.Args.Object(source);
        Require(claim.Text("Source") == source, "A claim names the wrong source");
        results.push_back(Give(call, claim));
    }
    SetGemsAwaitingPopup(call, Gems(call) - before);
    return {{"resultDataList", std::move(results)}};
}

} // namespace

void AddRewardCalls(Routes& routes) {
    routes.insert({
        {"request_Reward_Give_v3", {CallKind::Once, GiveReward}},
        {"request_Reward_PastProgressGive_v3", {CallKind::Once, GivePastProgress}},
    });
}

} // namespace vantrel::server
