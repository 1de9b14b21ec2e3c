#include "economy/research/ResearchProductManager.h"

#include "backend/ServiceContainer.h"
#include "backend/commands/ResearchCommands.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "data/formulas/FeatureCalculator.h"
#include "data/line/ProductRepository.h"
#include "data/line/SectorRepository.h"
#include "data/title/PlayFabTitleRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/currency/UnansweredPayments.h"
#include "economy/research/ResearchAnalytics.h"
#include "economy/sectors/SectorTransitionProcessor.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"
#include "framework/timer/TimerContainer.h"
#include "framework/util/ZTimeUtil.h"
#include "monetization/ads/AdManager.h"
#include "screens/research/ProductResearchCompletePopup.h"
#include "screens/research/ResearchScreens.h"
#include "services/haptics/HapticService.h"
#include "shell/Game.h"
#include "shell/ManagerContainer.h"
#include "ui/PopupManager.h"
#include "world/product/PoolContainer.h"

#include <cmath>
#include <limits>

namespace vantrel {
namespace {

using enum ProductResearchFailReason;
using Self = ResearchProductManager;

constexpr float ASK_AGAIN_SECONDS = 5;

void Log(std::string_view text, LogType level = LogType::Log) {
    ZLog::Log(fmt::format("ResearchProductManager: {}", text), ZLogName::Research, level);
}

void LogSkipWithoutData(std::string_view handler) {
    ZLog::Error(fmt::format("(ResearchProductManager) - {}: DATA IS NULL", handler), ZLogName::Research);
}

const std::string& CurrentSectorId() {
    return Repositories().Sector->CurrentSector()->Id;
}

std::string& UnansweredSkipSectorId() {
    return UnansweredPayments::Instance().ResearchSectorId;
}

bool IsResearchPopupOpen() {
    return Managers().Popup->IsPopupOpen(PopupName::ProductResearchPopup);
}

/// By value, because the screen may ask for another advertisement from inside its callback.
void TellResearchPopup(std::function<void()> callback) {
    if (callback && IsResearchPopupOpen())
        callback();
}

} // namespace

void ResearchProductManager::OnBuild() {
    _timer = TimerContainer::Instance().CreateTimer("ResearchProductManager");
    _askAgainTimer = TimerContainer::Instance().CreateTimer("ResearchProductManager_AskAgain");
}

void ResearchProductManager::OnRegister() {
    Command<PFCommand_ProductResearchStart>().Subscribe(this, &Self::OnRequestSuccess_ProductResearchStart,
                                                        [this] { OnResearchStartedFailEvent(); });
    Command<PFCommand_ProductResearchIsCompleted>().Subscribe(this, &Self::OnRequestSuccess_ProductResearchIsCompleted,
                                                              &Self::OnRequestFail_ProductResearchIsCompleted);
    Command<PFCommand_ProductResearchSkipWithAd>().Subscribe(this, &Self::OnRequestSuccess_ProductResearchSkipWithAd,
                                                             &Self::OnRequestFail_ProductResearchSkipWithAd);
    Command<PFCommand_ProductResearchSkipWithHC>().Subscribe(this, &Self::OnRequestSuccess_ProductResearchSkipWithHC,
                                                             &Self::OnRequestFail_ProductResearchSkipWithHC);
    _timer->OnTick.Add(this, &Self::OnTimerTick);
    _askAgainTimer->OnStop.Add(this, &Self::AskAgain);
    Game::Instance().OnGameExitEvent.Add(this, &Self::EndTimer);
}

void ResearchProductManager::OnEnd() {
    EndTimer();
    CancelQuestions();
    Command<PFCommand_ProductResearchStart>().Unsubscribe(this);
    Command<PFCommand_ProductResearchIsCompleted>().Unsubscribe(this);
    Command<PFCommand_ProductResearchSkipWithAd>().Unsubscribe(this);
    Command<PFCommand_ProductResearchSkipWithHC>().Unsubscribe(this);
    _timer->OnTick.RemoveAll(this);
    _askAgainTimer->OnStop.RemoveAll(this);
    Game::Instance().OnGameExitEvent.RemoveAll(this);
}

void ResearchProductManager::Init() {
    _researchingProductDbo = GetResearchProductDbo(CurrentSectorId());
    if (!_researchingProductDbo) {
        Log("Init: ResarchingProductDbo is NULL!");
        return;
    }
    SetTimeLeftByClock();
    // It follows the clock even once it has run out, since a reply of the backend may set the clock back before it.
    StartTimer();
    if (_timerCounter <= 0) {
        IsResearchCompleted_Request(false);
        return;
    }
    OnResearchStartedEvent({_researchingProductDbo});
    if (UnansweredSkipSectorId() == CurrentSectorId())
        AskAgainLater();
}

Shared<ProductDbo> ResearchProductManager::GetResearchProductDbo(std::string_view sectorId) const {
    Shared<ProductDbo> product =
        FirstWhere(Repositories().Sector->GetProductDboList(sectorId), std::mem_fn(&ProductDbo::IsResearching));
    if (product)
        Log("GetResearchProductDbo: " + product->Id);
    return product;
}

bool ResearchProductManager::IsResearching() const {
    return _researchingProductDbo && _researchingProductDbo->IsResearching();
}

// The start.

bool ResearchProductManager::AllowStartResearch() {
    _researchingProductDbo = GetResearchProductDbo(CurrentSectorId());
    if (_researchingProductDbo)
        Log(fmt::format("AllowStartResearch: {} research is already in progress!", _researchingProductDbo->Id));
    return !_researchingProductDbo;
}

void ResearchProductManager::StartResearch_Request(const Shared<ProductDbo>& product) {
    if (AllowStartResearch())
        Command<PFCommand_ProductResearchStart>().Request({CurrentSectorId(), product->Id}, true);
}

void ResearchProductManager::OnRequestSuccess_ProductResearchStart(const Shared<ProductResearchData>& data) {
    const Shared<ProductDbo> product = data ? Repositories().Product->GetProductDbo(data->ProductId) : nullptr;
    if (!product) {
        Log("OnRequestSuccess_ProductResearchStart: command.Response.Data is NULL!", LogType::Error);
        OnResearchStartedFailEvent();
        return;
    }
    // One that was asked for before a journey is resumed on the player's return.
    if (product != GetResearchProductDbo(CurrentSectorId()))
        return;

    _researchingProductDbo = product;
    Services().Haptic->PlaySelectionHaptic();
    SetTimeLeftByClock();
    if (_timer->IsWorking())
        Log("StartResearch_Success: Timer is already working. NEED TO CHECK LOGIC!", LogType::Error);
    StartTimer();
    OnResearchStartedEvent({product});
    ResearchAnalytics::Started(*product);
}

// The countdown.

void ResearchProductManager::SetTimeLeft(double seconds) {
    // A product with a negative time left no longer counts as researching.
    _timerCounter = std::max(0.0, seconds);
    _researchingProductDbo->ResearchTimeLeft = _timerCounter;
}

void ResearchProductManager::SetTimeLeftByClock() {
    SetTimeLeft(
        ZTimeUtil::SecondsLeft(_researchingProductDbo->ResearchStartTime, _researchingProductDbo->ResearchEndTime));
}

void ResearchProductManager::StartTimer() {
    _timer->StopTimer(false);
    // At every frame, with no end of its own: the countdown is worked out from the clock, which a reply of the
    // backend may move either way at any frame.
    _timer->StartTimer(0, std::numeric_limits<double>::infinity(), false);
}

void ResearchProductManager::EndTimer() {
    if (_timer->IsWorking())
        _timer->StopTimer(false);
    else
        Log("StopTimer: _timer is not working!");
    _askAgainTimer->StopTimer(false);
}

void ResearchProductManager::OnTimerTick(float) {
    if (!_researchingProductDbo) {
        Log("OnTimerTick: ResearchingProductDbo > NULL!");
        return;
    }
    const double before = _timerCounter;
    SetTimeLeftByClock();
    // The screens show whole seconds, and are told whenever that differs from what they were last told.
    if (const double whole = std::ceil(_timerCounter); whole != _toldSeconds) {
        _toldSeconds = whole;
        OnResearchTimerTickEvent();
    }
    if (before > 0 && _timerCounter <= 0)
        IsResearchCompleted_Request(true);
}

// Asking whether it is over.

void ResearchProductManager::IsResearchCompleted_Request(bool forcePopup) {
    Log(fmt::format("IsResearchCompleted_Request: ForcePopup: {}", forcePopup ? "True" : "False"));
    _forcePopup = forcePopup;
    _isAskingAgain = false;
    Command<PFCommand_ProductResearchIsCompleted>().Request({CurrentSectorId()}, true);
}

void ResearchProductManager::OnRequestSuccess_ProductResearchIsCompleted(
    const Shared<PFCommand_ProductResearchIsCompletedResponseData>& data) {
    if (!data) {
        Log("OnRequestSuccess_ProductResearchIsCompleted: command.Response.Data is NULL!", LogType::Error);
        return OnRequestFail_ProductResearchIsCompleted();
    }
    const bool wasSkipUnanswered = UnansweredSkipSectorId() == CurrentSectorId();
    if (wasSkipUnanswered)
        UnansweredSkipSectorId().clear();
    // A sector that the player is leaving has nothing on screen to celebrate with: its research completes when it
    // is shown again, or when the player turns back.
    if (data->IsCompleted && IsResearching() && !SectorTransitionProcessor::IsUnderWay()) {
        // A gem skip whose answer was lost has finished it.
        if (wasSkipUnanswered)
            ResearchScreens::SendGemSkipped();
        ResearchComplete(_researchingProductDbo);
    } else if (_timerCounter <= 0)
        AskAgainLater();
}

void ResearchProductManager::OnRequestFail_ProductResearchIsCompleted() {
    AskAgainLater();
    // The player is told once, not every few seconds.
    if (!_isAskingAgain)
        OnResearchProductIsCompletedFailEvent({NoInternet});
}

void ResearchProductManager::AskAgainLater() {
    _askAgainTimer->StartTimer(ASK_AGAIN_SECONDS, ASK_AGAIN_SECONDS, false);
}

void ResearchProductManager::AskAgain() {
    if (!IsResearching())
        return;
    _isAskingAgain = true;
    Command<PFCommand_ProductResearchIsCompleted>().Request({CurrentSectorId()}, true);
}

void ResearchProductManager::CancelQuestions() {
    // These replies do not name their research, so a late one would be taken for the next, or for another sector's.
    Command<PFCommand_ProductResearchIsCompleted>().Cancel();
    Command<PFCommand_ProductResearchSkipWithAd>().Cancel();
}

// Skipping with an advertisement.

int ResearchProductManager::CalculateSkipWith_AdDuration() const {
    return Repositories().PlayFabTitle->DboCollection().Title->ProductResearch_SkipAd_Duration;
}

void ResearchProductManager::SkipWith_Ad(std::function<void()> onSuccess, std::function<void()> onClosed,
                                         Shared<ZPopupConfig> popupConfig) {
    if (!IsResearching())
        return;
    _completePopupConfig = std::move(popupConfig);
    _onRewardedAdSuccess = std::move(onSuccess);
    _onRewardedAdFailed = std::move(onClosed);
    Managers().Ad->ShowRewardedAd(AdPlacementName::PRODUCT_RESEARCH_AD, Callback(this, &Self::OnRewardedAdSuccess),
                                  Callback(this, [this] { TellResearchPopup(_onRewardedAdFailed); }));
}

void ResearchProductManager::OnRewardedAdSuccess() {
    // The research may have ended while the advertisement played.
    if (IsResearching())
        Command<PFCommand_ProductResearchSkipWithAd>().Request({CurrentSectorId(), _researchingProductDbo->Id}, true);
}

void ResearchProductManager::OnRequestSuccess_ProductResearchSkipWithAd(
    const Shared<PFCommand_ProductResearchSkipWithAdResponseData>& data) {
    if (!data) {
        LogSkipWithoutData("OnRequestSuccess_ProductResearchSkipWithAd");
        OnResearchProductSkipWithAdFailEvent();
        return;
    }
    if (!_researchingProductDbo)
        return;

    SetTimeLeft(_researchingProductDbo->ResearchTimeLeft);
    ++_researchingProductDbo->SkippedAdCount;
    if (_timerCounter > 0)
        StartTimer();
    TellResearchPopup(_onRewardedAdSuccess);
    if (_timerCounter <= 0)
        ResearchComplete(_researchingProductDbo);
}

void ResearchProductManager::OnRequestFail_ProductResearchSkipWithAd() {
    // The backend may have finished the research, and only its answer been lost.
    AskAgainLater();
    OnResearchProductSkipWithAdFailEvent();
}

// Skipping with gems.

int ResearchProductManager::CalculateSkipWith_HardCurrencyPrice(const ProductDbo& product, bool isResearching) const {
    return FeatureCalculator::CalculateProductUpgradeSkipCost(
        isResearching ? _timerCounter : product.GetResearchDurationTotalSeconds());
}

void ResearchProductManager::SkipWith_HardCurrency_Request(const Shared<ProductDbo>& product,
                                                           Shared<ZPopupConfig> popupConfig) {
    if (!IsResearching())
        return;
    _completePopupConfig = std::move(popupConfig);
    _gemSkip = {.IsOfRunningResearch = product == _researchingProductDbo,
                .IsRefused = !Services().PlayFab->CheckAllowRequest()};
    if (!_gemSkip.IsRefused)
        UnansweredSkipSectorId() = CurrentSectorId();
    Command<PFCommand_ProductResearchSkipWithHC>().Request({CurrentSectorId(), product->Id}, true);
}

void ResearchProductManager::OnRequestSuccess_ProductResearchSkipWithHC(
    const Shared<PFCommand_ProductResearchSkipWithHCResponseData>& data) {
    const Shared<ProductDbo> product = data ? Repositories().Product->GetProductDbo(data->ProductId) : nullptr;
    if (!product) {
        LogSkipWithoutData("OnRequestSuccess_ProductResearchSkipWithHC");
        OnRequestFail_ProductResearchSkipWithHC();
        return;
    }
    UnansweredSkipSectorId().clear();
    // Paid or not, the backend's balance is the one to show.
    if (data->HardCurrency)
        Managers().Currency->SetHardCurrency(*data->HardCurrency);
    if (!data->IsCompleted) {
        const int price = CalculateSkipWith_HardCurrencyPrice(*product, product->IsResearching());
        if (data->HasEnoughHC) {
            OnResearchProductSkipWithHCFailEvent({NotCompleted});
            // The backend has no research of it left to skip: a skip whose answer went with a kill or a quit may
            // have finished it, and the player would be asked to pay again until the countdown ran out.
            if (product == _researchingProductDbo && product->IsResearching())
                IsResearchCompleted_Request(true);
        } else
            OnResearchProductSkipWithHCFailEvent({NotEnoughHC, price});
        return;
    }

    if (product->IsResearching()) {
        ResearchAnalytics::Skipped(*product);
        ResearchScreens::SendGemSkipped();
    } else if (!_gemSkip.IsOfRunningResearch)
        ResearchAnalytics::GetNow(*product);
    else
        return; // Another reply has overtaken this one and completed it.
    ResearchComplete(product);
}

void ResearchProductManager::OnRequestFail_ProductResearchSkipWithHC() {
    _completePopupConfig = nullptr;
    if (!_gemSkip.IsRefused) {
        // The backend may have taken the gems and finished the research, and only its answer been lost.
        Managers().Currency->RefreshHardCurrency();
        AskAgainLater();
    }
    OnResearchProductSkipWithHCFailEvent({NoInternet});
}

// The end.

void ResearchProductManager::ResearchComplete(Shared<ProductDbo> product) {
    if (product == _researchingProductDbo) {
        EndTimer();
        CancelQuestions();
        _timerCounter = 0;
    }
    ResearchAnalytics::Completed(*product);

    product->ResearchTimeLeft = 0;
    product->SkippedAdCount = 0;
    product->ResearchStartTime = {};
    product->ResearchEndTime = {};
    ++product->Level;
    Repositories().Product->Save();
    Services().PlayFab->SendWriteRequest();
    PoolContainer::Instance().SetPoolObjectSettings(CurrentSectorId());

    ShowCompletePopup(product);
    Services().Haptic->PlaySuccessHaptic();
    ZEventExtension::Raise(OnResearchCompleteEvent, this, {product});
    if (product == _researchingProductDbo)
        _researchingProductDbo = nullptr;
}

void ResearchProductManager::ShowCompletePopup(const Shared<ProductDbo>& product) {
    constexpr PopupName NAME = PopupName::ProductResearchCompletePopup;
    const ProductResearchCompletePopupData data{.ProductDbo = product};
    const Shared<ZPopupConfig> kept = std::exchange(_completePopupConfig, nullptr);
    const bool isForced = std::exchange(_forcePopup, false);

    PopupManager& popups = *Managers().Popup;
    if (kept && IsResearchPopupOpen()) {
        const auto config = PopupManager::CreatePopupConfig(NAME, data, PopupType::Force, kept->AllowHistory, false);
        popups.Show(PopupManager::CreateForcePopupConfig(config, true, kept->UseChain, kept->ChainIndex));
    } else if (isForced) {
        popups.ShowForce(NAME, data);
    } else {
        popups.ShowDefault(NAME, data);
    }
}

} // namespace vantrel
