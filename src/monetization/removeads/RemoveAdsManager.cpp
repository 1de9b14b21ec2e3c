/*
 * Answers whether ad-free mode is on and whether its free trial may be offered, reading the state
 * from the repository rather than keeping a copy. The trial runs from AllowShowFreeRewardPopup
 * over the popup to the backend command, whose success raises the update event. The command's
 * subscription lasts from OnBegin to OnEnd.
 */
#include "monetization/removeads/RemoveAdsManager.h"

#include "backend/ServiceContainer.h"
#include "backend/commands/offers/RemoveAdsCommands.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "data/line/FactoryDataHelper.h"
#include "engine/core/Text.h"
#include "framework/log/ZLog.h"
#include "minigame/MiniGameConfig.h"
#include "monetization/removeads/FreeRemoveAdsRewardPopup.h"
#include "services/abtesting/ABTestingService.h"
#include "tutorial/TutorialHelper.h"
#include "ui/PopupManager.h"

namespace vantrel {
namespace {

// One named check: it holds when Value equals Required, so a condition that must be false needs no
// negation and is logged with its real value.
struct Condition {
    std::string_view Name;
    bool Value;
    bool Required;
};

void Log(std::string_view text) {
    ZLog::Log(text, ZLogName::RemoveAdsManager);
}

/// Logs the first that does not hold.
bool AllHold(std::string_view question, std::initializer_list<Condition> conditions) {
    // The values were all computed when the list was built, so stopping early saves no calls; it
    // only limits the log to one reason. If ad-free mode is active where it must not be, Value is
    // true against Required false, and the answer is no.
    for (const auto& [name, value, required] : conditions) {
        if (value != required) {
            Log(fmt::format("{} -> ({}: {} - Return False", question, name, ToString(value)));
            return false;
        }
    }
    return true;
}

RemoveAdsRepository& Repository() {
    return *Repositories().RemoveAds;
}

} // namespace

void RemoveAdsManager::OnBegin() {
    Log("OnBegin");
    Log("Init");
    // A failure is only logged: no event is raised and nothing is requested again from here.
    Command<PFCommand_RemoveAdsOfferGiveFreeRewards>().Subscribe(
        this, &RemoveAdsManager::OnRemoveAdsOfferGiveFreeRewardsRequestSuccess,
        [] { Log("OnRemoveAdsOfferGiveFreeRewardsRequestFail"); });
}

void RemoveAdsManager::OnEnd() {
    Log("OnEnd");
    Command<PFCommand_RemoveAdsOfferGiveFreeRewards>().Unsubscribe(this);
}

bool RemoveAdsManager::IsABTestEnabled() {
    const auto test = Services().ABTesting->GetABTestingDbo<ABRemoveAdsv2Dbo>(ABTestingId::RemoveAdsv2);
    // A player without the test counts as not enabled.
    return test && test->Enabled;
}

bool RemoveAdsManager::IsActive() const {
    return Repository().IsRemoveAdsActive();
}

Shared<RemoveAdsDbo> RemoveAdsManager::ActiveRemoveAds() const {
    return Repository().GetRemoveAdsDbo();
}

void RemoveAdsManager::RemoveAdsUserDataUpdated() {
    Log("RemoveAdsUserDataUpdated");
    OnRemoveAdsUserDataUpdatedEvent();
}

bool RemoveAdsManager::IsFreeRewardExpired() const {
    return Repository().IsFreeRewardExpired();
}

bool RemoveAdsManager::AllowSetFreeRewardExpired() const {
    // Expiry applies only to a trial that was granted, is no longer active and is not yet marked.
    if (!AllHold("AllowSetFreeRewardExpired",
                 {{"PlayFab.CheckAllowRequest", Services().PlayFab->CheckAllowRequest(), true},
                  {"FreeRewardGranted", Repository().IsFreeRewardGranted(), true},
                  {"IsFreeRewardExpired", IsFreeRewardExpired(), false},
                  {"IsActive", IsActive(), false}}))
        return false;
    Log("AllowSetFreeRewardExpired -> Return True");
    return true;
}

void RemoveAdsManager::SetFreeRewardExpired() {
    Log("SetFreeRewardExpired");
    // Sets the flag unconditionally and raises no event; the conditions are in
    // AllowSetFreeRewardExpired.
    Repository().DboCollection().IsFreeRewardExpired = true;
}

bool RemoveAdsManager::AllowShowFreeRewardPopup() const {
    using namespace MiniGameConfig;
    // The trial is offered once: one that is granted or expired rules it out, as does ad-free mode
    // that is already active. The worker is looked up only after the whole list holds, and a
    // refusal because of it leaves no line in the log.
    return AllHold("AllowShowFreeRewardPopup",
                   {{"RemoveAdsEnable", Services().AppBuildConfig.RemoveAdsEnable, true},
                    {"PlayFab.CheckAllowRequest", Services().PlayFab->CheckAllowRequest(), true},
                    {"TutorialHelper.IsPartComplete(TutorialPartId.Store)",
                     TutorialHelper::IsPartComplete(TutorialPartId::Store), true},
                    {"IsActive", IsActive(), false},
                    {"FreeRewardGranted", Repository().IsFreeRewardGranted(), false},
                    {"IsFreeRewardExpired", IsFreeRewardExpired(), false},
                    {"ABTesting: RemoveAds.Enabled", IsABTestEnabled(), true}}) &&
           FactoryDataHelper::HasUnlockedWorker(MINI_GAME_INDICATOR_SHOW_SECTOR_ID,
                                                MINI_GAME_INDICATOR_SHOW_FACTORY_INDEX,
                                                MINI_GAME_INDICATOR_SHOW_WORKER_INDEX);
}

void RemoveAdsManager::ShowFreeRewardPopup() {
    if (Repository().GetFreeRemoveAdsConfigDbo())
        PopupManager::ShowDefault(PopupName::FreeRemoveAdsRewardPopup,
                                  FreeRemoveAdsRewardPopupData{GetFreeRemoveAdsRewardData()});
}

FreeRemoveAdsRewardData RemoveAdsManager::GetFreeRemoveAdsRewardData() const {
    // The configuration must be there, since it is dereferenced unchecked; ShowFreeRewardPopup
    // tests for it before calling.
    return *Repository().GetFreeRemoveAdsConfigDbo();
}

void RemoveAdsManager::RequestCommad_GiveFreeRemoveAdsReward() {
    Log("RequestCommad_GiveFreeRemoveAdsReward");
    Command<PFCommand_RemoveAdsOfferGiveFreeRewards>().Request(CatalogVersionRequestData{});
}

void RemoveAdsManager::OnRemoveAdsOfferGiveFreeRewardsRequestSuccess() {
    Log("OnRemoveAdsOfferGiveFreeRewardsRequestSuccess");
    // The write request goes out before listeners hear of the change.
    Services().PlayFab->SendWriteRequest();
    OnRemoveAdsUserDataUpdatedEvent();
}

} // namespace vantrel
