/*
 * Decides which popups greet the player when the planet starts or the game resumes, and settles
 * the idle cash. InitPopups asks ShowIdleCashPopup first, which pays a short absence directly or
 * shows the popup, and its answer decides whether offers follow. From that popup the player can go
 * on to a result or an offer, and the offer leads back to it on closing. Two flags on the idle
 * cash manager tell whether its advertisement was watched.
 */
#include "backend/login/LoginService.h"
#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/line/SectorDbo.h"
#include "data/store/OfferRepository.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/idle/IdleCashManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/prefs/Preferences.h"
#include "framework/log/ZLog.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/offers/popups/OfflineCashManagerOfferPopup.h"
#include "monetization/purchase/PurchaseManager.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "screens/idlecash/IdleCashPopup.h"
#include "screens/idlecash/IdleCashResultPopup.h"
#include "shell/ManagerContainer.h"
#include "shell/ReviewManager.h"
#include "tutorial/TutorialHelper.h"
#include "ui/PopupManager.h"
#include "world/hud/PlanetMenuController.h"
#include "world/planet/PlanetController.h"

namespace vantrel {

namespace {

void Log(std::string_view text) {
    ZLog::Log(text, ZLogName::PlanetController);
}

bool IsPurchaseUnderWay() {
    return Prefs().GetBool(PurchaseManager::PROCESS_PURCHASE);
}

// Both flags are needed: ShowIdleCashPopup clears them together, so an advertisement watched for
// an earlier popup does not count for the next.
bool HasWatchedIdleCashAd() {
    return Managers().IdleCash->WaitForSuccess && Managers().IdleCash->RewardedAdSuccess;
}

} // namespace

void PlanetController::ReBegin() {
    Log("ReBegin");
    // The game also resumes after an advertisement or a payment, and those have popups of their own.
    const bool forceShowResult = HasWatchedIdleCashAd();
    Log(fmt::format("(OnReBegin) - (ForceShowIdleCashResultPopup: {})", forceShowResult ? "True" : "False"));
    if (!forceShowResult && !IsPurchaseUnderWay())
        InitPopups();
    // Refreshed even when the popups are held back.
    _planetMenuController->Refresh();
}

void PlanetController::InitPopups() {
    if (TutorialHelper::IsTutorialActive())
        return;
    // Kept in a variable because the call itself may pay out cash, so it must run once and before
    // the others.
    const bool showsIdleCash = ShowIdleCashPopup();
    Managers().Reward->InitPastProgressReward();
    Managers().Review->ShowReviewPopup();
    if (showsIdleCash)
        Managers().Offer->ShowOffersPopupsAutomatic();
    if (Managers().RemoveAds->AllowShowFreeRewardPopup())
        Managers().RemoveAds->ShowFreeRewardPopup();
    if (Managers().Booster->AllowFreeRewardPopup())
        Managers().Booster->ShowFreeRewardPopup();
    if (LoginService::AllowShowLoginPopup(false))
        LoginService::ShowLoginPopup(false);
}

// May run several times for one absence, since closing the offer or a reward popup comes back
// here. Each run tests the sector again, so cash that is gone by then ends it at the first check.
bool PlanetController::ShowIdleCashPopup() {
    const Shared<SectorDbo>& sector = _model->CurrentSectorDbo;
    IdleCashManager& idleCash = *Managers().IdleCash;
    if (!sector->HasIdleCashValue()) {
        Log("(InitIdleCashPopup) - RETURN: Has not IdleCash");
        return false;
    }
    // An absence of exactly the minimum still counts as short. While a purchase is under way even
    // a short one gets the popup.
    if (sector->IdleDuration <= Config::IDLE_CASH_POPUP_MIN_DURATION && !IsPurchaseUnderWay()) {
        Log("(InitIdleCashPopup) - RETURN: Idle Cash Duration");
        idleCash.GiveIdleCashReward(*sector, IdleCashCollectType::Default, "PlanetController.InitIdleCashPopup()",
                                    false);
        return false;
    }
    Log("(InitIdleCashPopup)");
    // Cleared before the popup is shown, so that its own advertisement starts from a clean state.
    idleCash.WaitForSuccess = false;
    idleCash.RewardedAdSuccess = false;
    IdleCashPopupData data;
    data.SectorDbo = sector;
    data.OnShowIdleCashResultPopup = Callback(this, &PlanetController::ShowIdleCashResultPopup);
    data.OnShowOfflineCashManagerOfferPopup = Callback(this, &PlanetController::ShowOfflineCashManagerOfferPopup);
    PopupManager::ShowMaster(PopupName::IdleCashPopup, std::move(data));
    return true;
}

void PlanetController::ShowIdleCashResultPopup(IdleCashCollectType type) {
    PopupManager::ShowDefault(PopupName::IdleCashResultPopup, IdleCashResultPopupData{_model->CurrentSectorDbo, type});
}

void PlanetController::ShowOfflineCashManagerOfferPopup() {
    OfflineCashManagerOfferPopupData data;
    // The first offer is used; with an empty list the popup keeps its default offer data.
    if (const auto& offers = Repositories().Offer->GetOfflineCashManagerOfferDboList(); !offers.empty())
        data.OfferData = offers.front();
    data.OnOfflineCashManagerOfferPopupHide = Callback(this, &PlanetController::ShowIdleCashPopup);
    PopupManager::ShowDefault(PopupName::OfflineCashManagerOfferPopup, std::move(data));
}

void PlanetController::OnIdleCashRewardedAdSuccess() {
    Log("(OnIdleCashRewardedAdSuccess)");
    if (HasWatchedIdleCashAd())
        ShowIdleCashResultPopup(IdleCashCollectType::Ad);
}

// Only leaves a mark for purchases begun in the idle cash popup. OnHidePopup acts on it when the
// reward popup closes.
void PlanetController::OnPurchaseIAPItemEnded() {
    if (Managers().Purchase->SourceUI() == SourceUI::IdleCashPopup)
        _isIdleCashPopupReady = true;
}

} // namespace vantrel
