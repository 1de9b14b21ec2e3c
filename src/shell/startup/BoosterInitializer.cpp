/*
 * Brings the device's boosters in line with the backend during start-up, with care for an ad
 * campaign that the backend may not know of. OnInit remembers the campaign's group and time left,
 * then requests the definitions and the boosters together. If the boosters' answer shows no
 * campaign, a third request hands over the remaining time, and its answer closes the boosters'
 * place in the batch. A failed or empty hand-over puts the campaign back beside the backend's
 * groups. A preference flag keeps later starts from repeating a hand-over that is settled.
 */
#include "shell/startup/BoosterInitializer.h"

#include "backend/ServiceContainer.h"
#include "backend/commands/BoosterCommands.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "data/booster/BoosterConfigRepository.h"
#include "data/booster/BoosterRepository.h"
#include "data/player/PlayerRepository.h"
#include "economy/boosters/BoosterHelper.h"
#include "economy/boosters/BoosterService.h"
#include "engine/prefs/Preferences.h"
#include "framework/log/ZLog.h"

namespace vantrel {
namespace {

using Self = BoosterInitializer;
namespace Function = PFCommandFunctionNames;

constexpr std::string_view AD_CAMPAIGN_SYNC_KEY = "TutorialAdCampaigBackendSynced";

const PlayerDbo& Player() {
    return *Repositories().Player->DboCollection().Player;
}

bool HasAdCampaign(const std::vector<BoosterData>& boosters) {
    return std::ranges::count(boosters, BoosterCategory::AdCampaign, &BoosterData::Category) > 0;
}

// An expired campaign counts as known too, so that one the backend has already ended isn't handed
// over again. Among the running groups, the first cash multiplier whose value is the text "2"
// decides. A campaign in a group of another value, such as "3", is not found.
bool BackendKnowsAdCampaign(const PFCommand_GetBoostersResponseData& data) {
    if (data.ExpiredBoosterList && HasAdCampaign(*data.ExpiredBoosterList))
        return true;
    for (const BoosterGroupData& group : data.ActiveBoosterGroupList.value_or(std::vector<BoosterGroupData>()))
        if (group.Type == BoosterType::Cash_Multiplier && group.MultiplierValue == "2")
            return HasAdCampaign(group.BoosterList);
    return false;
}

void ExpireAdCampaign() {
    BoosterRepository& boosters = *Repositories().Booster;
    const Shared<BoosterGroupDbo> group = boosters.GetBoosterGroupDbo(BoosterCategory::AdCampaign);
    if (!group)
        return;
    // The shared pointer keeps the campaign alive after it has left the group, for the expired
    // copy made from it below. A group left empty is taken out as well.
    const Shared<ActiveBoosterDbo> campaign = group->AdCampaign();
    std::erase(group->Boosters, campaign);
    if (group->Boosters.empty())
        std::erase(boosters.GetActiveBoosterGroupDboList(), group);
    boosters.GetExpiredBoosterDboList().push_back(BoosterHelper::CreateExpiredBooster(*campaign));
}

} // namespace

void BoosterInitializer::OnInit() {
    // A start that goes back runs this object again, and a flag left true would make GoOn swallow
    // the step's exit.
    _hasGoneOn = false;
    Services().Booster->Begin();
    if (!Services().PlayFab->CheckAllowRequest())
        return GoOn();

    // The backend's answer replaces the running groups.
    _deviceAdCampaignGroup = Repositories().Booster->GetBoosterGroupDbo(BoosterCategory::AdCampaign);
    _adCampaignTimeLeft = _deviceAdCampaignGroup ? _deviceAdCampaignGroup->TimeLeftMilliseconds : 0;

    auto& getConfig = Command<PFCommand_GetBoostersConfig>();
    auto& getBoosters = Command<PFCommand_GetBoosters>();
    getConfig.Subscribe(this, &Self::OnRequestSuccess_GetBoostersConfig, &Self::OnRequestFail_GetBoostersConfig);
    getBoosters.Subscribe(this, &Self::OnRequestSuccess_GetBoosters, &Self::OnRequestFail_GetBoosters);
    Await({Function::GetBoostersConfig, Function::GetBoosters});

    Log("RequestCommand_GetBoostersConfig");
    getConfig.Request(Json());
    Log("RequestCommand_GetBoosters");
    // The stored ticks are marked as UTC before they are turned into Unix milliseconds for the
    // backend.
    const DateTime lastOnline{Player().LastOnlineTimeUTC.Ticks, DateTimeKind::Utc};
    getBoosters.Request({.LastOnlineTime = lastOnline.ToUnixMilliseconds()});
}

void BoosterInitializer::Ready() {
    Command<PFCommand_GetBoostersConfig>().Unsubscribe(this);
    Command<PFCommand_GetBoosters>().Unsubscribe(this);
    Command<PFCommand_UseAdCampaignBoosterWithDuration>().Unsubscribe(this);
    GoOn();
}

// Both a failed definitions request and Ready come here. The exchange lets the first through, so a
// boosters' answer that arrives after the step has gone on can't start the next step twice.
void BoosterInitializer::GoOn() {
    if (!std::exchange(_hasGoneOn, true))
        InitNext();
}

void BoosterInitializer::OnRequestSuccess_GetBoostersConfig(
    const Shared<PFCommand_GetBoostersConfigResponseData>& data) {
    LogSuccess("GetBoostersConfig", static_cast<bool>(data));
    // A list missing from the reply leaves the stored definitions as they are, and null entries
    // within a list are skipped.
    if (data && data->BoosterConfigList) {
        std::vector<BoosterConfigData> definitions;
        for (const Shared<BoosterConfigData>& definition : *data->BoosterConfigList)
            if (definition)
                definitions.push_back(*definition);
        Repositories().BoosterConfig->SyncBoosterConfigDboList(definitions);
    }
    if (data && data->FreeBoosterConfig)
        Repositories().BoosterConfig->SyncFreeBoosterConfigDbo(*data->FreeBoosterConfig);
    SetAnswered(Function::GetBoostersConfig);
}

void BoosterInitializer::OnRequestFail_GetBoostersConfig() {
    Log("OnRequestFailed_GetBoostersConfig");
    SetAnswered(Function::GetBoostersConfig);
    // The start goes on without the definitions. The boosters' answer and a hand-over may still come: they settle the
    // ad campaign when they do, since the boosters' answer replaces the running groups whether or not anyone listens.
    GoOn();
}

void BoosterInitializer::OnRequestSuccess_GetBoosters(const Shared<PFCommand_GetBoostersResponseData>& data) {
    LogSuccess("GetBoosters", static_cast<bool>(data));
    if (data && !Prefs().GetBool(AD_CAMPAIGN_SYNC_KEY)) {
        // Set before the outcome of the hand-over is known; KeepAdCampaign clears it again on
        // failure. A null reply doesn't get this far, so the next start tries again.
        Prefs().SetBool(AD_CAMPAIGN_SYNC_KEY, true);
        // Returning here leaves GetBoosters unanswered on purpose: the hand-over's own handlers
        // tick it off. If the campaign has run out, nothing is sent and the line below does so at
        // once.
        if (!BackendKnowsAdCampaign(*data) && HandOverAdCampaign())
            return;
    }
    SetAnswered(Function::GetBoosters);
}

void BoosterInitializer::OnRequestFail_GetBoosters() {
    Log("OnRequestFailed_GetBoosters");
    SetAnswered(Function::GetBoosters);
}

bool BoosterInitializer::HandOverAdCampaign() {
    // Time away counts against the campaign. With 1,800,000 ms left at 10:00, a start at 10:20
    // hands over 600,000 ms, while one at 10:40 gets minus ten minutes and expires the campaign
    // instead.
    const TimeSpan left = Player().LastOnlineTime.AddMilliseconds(_adCampaignTimeLeft) - DateTime::Now();
    if (left.Ticks <= 0) {
        ExpireAdCampaign();
        return false;
    }
    _adCampaignTimeLeft = left.TotalMilliseconds();
    Log("RequestCommand_UseAdCampaignBoosterWithDuration");
    Command<PFCommand_UseAdCampaignBoosterWithDuration>()
        .Subscribe(this, &Self::OnRequestSuccess_UseAdCampaign, &Self::OnRequestFail_UseAdCampaign)
        .Request({.Duration = _adCampaignTimeLeft});
    return true;
}

void BoosterInitializer::OnRequestSuccess_UseAdCampaign(
    const Shared<PFCommand_UseAdCampaignBoosterWithDurationResponseData>& data) {
    LogSuccess("UseAdCampaignBoosterWithDuration", static_cast<bool>(data));
    // A reply without a group list is treated like a failure, so the campaign isn't lost with it.
    if (data && data->ActiveBoosterGroupList)
        Repositories().Booster->SyncBoosterGroupData(data->ActiveBoosterGroupList);
    else
        KeepAdCampaign();
    SetAnswered(Function::GetBoosters);
}

void BoosterInitializer::OnRequestFail_UseAdCampaign() {
    Log("OnRequestFail_UseAdCampaignBoosterWithDuration");
    KeepAdCampaign();
    SetAnswered(Function::GetBoosters);
}

void BoosterInitializer::KeepAdCampaign() {
    // The backend's groups stay, and the campaign joins them as the only booster of the group it ran in here.
    Prefs().SetBool(AD_CAMPAIGN_SYNC_KEY, false);
    BoosterRepository& boosters = *Repositories().Booster;
    const Shared<ActiveBoosterDbo> campaign = _deviceAdCampaignGroup ? _deviceAdCampaignGroup->AdCampaign() : nullptr;
    if (!campaign)
        return;
    // Multipliers are compared as formatted text. A running group of the same type and multiplier
    // takes the campaign in, which avoids a second group for the same effect.
    const std::string multiplier = fmt::to_string(_deviceAdCampaignGroup->MultiplierValue);
    Shared<BoosterGroupDbo> group = FirstWhere(boosters.GetActiveBoosterGroupDboList(), [&](const auto& running) {
        return running.Type == _deviceAdCampaignGroup->Type && fmt::to_string(running.MultiplierValue) == multiplier;
    });
    if (!group) {
        // Works on a copy, so the remembered device group keeps its boosters. The copy gets the
        // campaign's duration divided by 1000, so 1,800,000 becomes 1800, and a blank end date for
        // the comparison below to replace.
        group = Share(*_deviceAdCampaignGroup);
        group->Boosters.clear();
        group->TotalDuration = static_cast<double>(campaign->TotalDuration) / 1000;
        group->EndDateUTC = DateTime();
        group->SlotIndex = BoosterHelper::GetEmptySlotIndex(group->Type);
        boosters.GetActiveBoosterGroupDboList().push_back(group);
    }
    group->Boosters.push_back(campaign);
    // The group lasts as long as its longest booster. If it ends at 12:00 and the campaign at
    // 12:30, it moves to 12:30; a campaign that ends at 11:30 changes nothing.
    if (campaign->EndDateUTC > group->EndDateUTC) {
        group->EndDateUTC = campaign->EndDateUTC;
        group->EndDate = campaign->EndDate;
    }
    group->Update();
    boosters.Save();
}

void BoosterInitializer::LogSuccess(std::string_view command, bool hasData) const {
    Log(fmt::format("OnRequestSuccess_{}", command));
    if (!hasData)
        ZLog::Error(fmt::format("{}: OnRequestSuccess_{}: command.Response.Data is NULL!", Name(), command),
                    ZLogName::Initializer);
}

} // namespace vantrel
