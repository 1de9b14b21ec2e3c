#include "economy/currency/CurrencyManager.h"

#include "backend/PlayFabDataStore.h"
#include "backend/commands/StoreCommands.h"
#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "data/minigame/MiniGameRepository.h"
#include "data/player/CurrencyRepository.h"
#include "data/reward/RewardRepository.h"
#include "data/store/StoreDbo.h"
#include "economy/currency/GemsAwaitingPopups.h"
#include "economy/currency/UnansweredPayments.h"
#include "framework/log/ZEventExtension.h"
#include "framework/timer/TimerContainer.h"
#include "shell/Game.h"

#include <cmath>

namespace vantrel {
namespace {

constexpr float REFRESH_DELAY_SECONDS = 5;

SectorDbo& CurrentSector() {
    return *Repositories().Sector->CurrentSector();
}

SectorDbo& SectorWithId(std::string_view id) {
    return *Repositories().Sector->GetSectorDbo(id);
}

} // namespace

void CurrencyManager::OnBegin() {
    // No popup outlives the managers: a purchase whose popup is gone is settled by its answer, gems and all.
    GemsAwaitingPopups::Instance() = {};
    // Another device of the account may have spent or earned gems while this one was paused.
    Game::Instance().OnGameEnterEvent.Add(this, &CurrencyManager::OnEnterGame);
    if (UnansweredPayments::Instance().IsBalanceInDoubt)
        RefreshHardCurrency();
}

void CurrencyManager::OnEnd() {
    Game::Instance().OnGameEnterEvent.RemoveAll(this);
    if (!_refreshTimer)
        return;
    _refreshTimer->StopTimer(false);
    Command<PFCommand_HardCurrencyGet>().Unsubscribe(this);
}

double CurrencyManager::SoftCurrencyValue() const {
    return CurrentSector().SoftCurrency;
}

void CurrencyManager::SetSoftCurrencyValue(double value) {
    CurrentSector().SoftCurrency = value;
}

bool CurrencyManager::HasGainFirstSoftCurrency() const {
    return CurrentSector().HasGainFirstSoftCurrency;
}

void CurrencyManager::SetHasGainFirstSoftCurrency(bool hasGained) {
    CurrentSector().HasGainFirstSoftCurrency = hasGained;
}

int CurrencyManager::HardCurrencyValue() const {
    return Repositories().Currency->DboCollection().HardCurrencyDbo->Value;
}

void CurrencyManager::SetHardCurrencyValue(int value) {
    Repositories().Currency->DboCollection().HardCurrencyDbo->Value = value;
}

int CurrencyManager::ShownHardCurrencyValue() const {
    return std::max(HardCurrencyValue() - GemsAwaitingPopups::Instance().ToShow, 0);
}

double CurrencyManager::GetSoftCurrency(std::string_view sectorId) const {
    return SectorWithId(sectorId).SoftCurrency;
}

void CurrencyManager::IncreaseSoftCurrency(double amount, bool withAnim, const Ref<Node>& position) {
    SetHasGainFirstSoftCurrency(true);
    CurrentSector().SoftCurrency += amount;
    RaiseSoftCurrencyChanged(withAnim, position);
}

void CurrencyManager::IncreaseSoftCurrency(std::string_view targetSectorId, double amount, bool withAnim) {
    SetHasGainFirstSoftCurrency(true);
    SectorWithId(targetSectorId).SoftCurrency += amount;
    if (targetSectorId == CurrentSector().Id)
        RaiseSoftCurrencyChanged(withAnim);
}

void CurrencyManager::DecreaseSoftCurrency(double amount, SectorDbo& sector) {
    sector.SoftCurrency = std::max(0.0, sector.SoftCurrency - amount);
    Repositories().Sector->Save();
    if (sector.Id == CurrentSector().Id)
        RaiseSoftCurrencyChanged(false);
}

void CurrencyManager::DecreaseSoftCurrency(double amount, std::string_view sectorId) {
    DecreaseSoftCurrency(amount, SectorWithId(sectorId));
}

void CurrencyManager::DecreaseSoftCurrency(double amount) {
    DecreaseSoftCurrency(amount, CurrentSector());
}

void CurrencyManager::ResetSoftCurrency() {
    SetSoftCurrencyValue(0);
    RaiseSoftCurrencyChanged(false);
}

void CurrencyManager::InvokeSoftCurrencyChangedAnimation() {
    RaiseSoftCurrencyChanged(true);
}

void CurrencyManager::SetHardCurrency(int value) {
    ChangeHardCurrency(CountedHardCurrency(value, HardCurrencyReading::Later), false);
}

int CurrencyManager::CountedHardCurrency(int backendBalance, HardCurrencyReading reading) {
    const RewardRepository& rewards = *Repositories().Reward;
    // The prizes that a mini-game has shown won wait for the backend in either reading.
    int counted = backendBalance + Repositories().MiniGame->WaitingGems();
    if (reading == HardCurrencyReading::FirstOfStart) {
        // The first reading after the start leaves out the past progress that the backend has just paid, which its
        // popup adds, so only the level gems of the past progress that were shown before the start, which its popup
        // leaves out, are added to it. Those that an earlier report paid, whose reply was lost, are in the reading
        // already, and so is the past progress of an earlier start whose popup never closed, which waits for its popup
        // still.
        const PlayFabDataStore& store = PlayFabDataStore::Instance();
        counted +=
            store.ShownLevelGemsPaidAtStart -
            (rewards.PastProgressGems() - GemsAmong(store.InitialRewardDboList.value_or(SharedList<RewardDbo>{})));
    } else {
        counted += rewards.UnpaidLevelGems() - rewards.PastProgressGems() - GemsAwaitingPopups::Instance().ToAdd();
    }
    return std::max(counted, 0);
}

void CurrencyManager::KeepHardCurrency(int backendBalance, HardCurrencyReading reading) {
    Repositories().Currency->DboCollection().HardCurrencyDbo->Value = CountedHardCurrency(backendBalance, reading);
}

void CurrencyManager::RefreshHardCurrency() {
    UnansweredPayments::Instance().IsBalanceInDoubt = true;
    if (!_refreshTimer) {
        _refreshTimer = TimerContainer::Instance().CreateTimer("CurrencyManager");
        _refreshTimer->OnStop.Add(this, &CurrencyManager::RequestHardCurrency);
    }
    _refreshTimer->StartTimer(REFRESH_DELAY_SECONDS, REFRESH_DELAY_SECONDS, false);
}

void CurrencyManager::ReadHardCurrency() {
    UnansweredPayments::Instance().IsBalanceInDoubt = true;
    RequestHardCurrency();
}

void CurrencyManager::CatchUpHardCurrency() {
    // A read under way answers for this one too.
    if (Command<PFCommand_HardCurrencyGet>().State() != PFCommandRequestState::Waiting)
        RequestHardCurrency();
}

void CurrencyManager::OnEnterGame() {
    CatchUpHardCurrency();
}

void CurrencyManager::RequestHardCurrency() {
    const auto onSuccess = [this](const Shared<PFCommand_HardCurrencyGetResponseData>& data) {
        UnansweredPayments::Instance().IsBalanceInDoubt = false;
        if (data)
            SetHardCurrency(data->HardCurrency);
    };
    // Only a payment in doubt is asked after again, every few seconds: a read that merely catches up waits for the
    // next resume or start, so that a game at rest without the network asks nothing.
    const auto onFail = [this] {
        if (UnansweredPayments::Instance().IsBalanceInDoubt)
            RefreshHardCurrency();
    };
    Command<PFCommand_HardCurrencyGet>().Subscribe(this, onSuccess, onFail).Request();
}

void CurrencyManager::IncreaseHardCurrency(int value, bool withAnim) {
    ChangeHardCurrency(HardCurrencyValue() + value, withAnim);
}

void CurrencyManager::ShowHardCurrencyLater(int value) {
    GemsAwaitingPopups::Instance().ToShow += value;
}

void CurrencyManager::DecreaseHardCurrency(int value) {
    ChangeHardCurrency(std::max(0, HardCurrencyValue() - value), false);
}

void CurrencyManager::InvokeHardCurrencyChangedAnimation() {
    GemsAwaitingPopups::Instance().ToShow = 0;
    RaiseHardCurrencyChanged(true);
}

void CurrencyManager::RewardHardCurrencyChanged(const RewardHardCurrencyChangedEventArgs& args) {
    OnRewardHardCurrencyChangedEvent(args);
}

bool CurrencyManager::AllowBuyWithSoftCurrency(const SectorDbo& sector) const {
    return GetSoftCurrency(sector.UnLockSectorId) >= sector.UnLockPrice;
}

bool CurrencyManager::AllowBuy(const PurchasePriceDbo& price) const {
    if (price.Type != PurchasePriceType::Currency)
        return false;
    if (price.SubType == CurrencyType::Soft)
        return AllowBuyWithSoftCurrency(price.Value);
    return price.SubType == CurrencyType::Hard && AllowBuyWithHardCurrency(price.Value);
}

bool CurrencyManager::Buy(const PurchasePriceDbo& price) {
    if (!AllowBuy(price))
        return false;
    if (price.SubType == CurrencyType::Soft)
        DecreaseSoftCurrency(price.Value);
    else
        DecreaseHardCurrency(static_cast<int>(std::nearbyint(price.Value))); // Halves go to the even neighbour.
    return true;
}

bool CurrencyManager::BuyWithSoftCurrency(double amount) {
    return Buy({PurchasePriceType::Currency, CurrencyType::Soft, amount});
}

bool CurrencyManager::BuyWithHardCurrency(int value) {
    return Buy({PurchasePriceType::Currency, CurrencyType::Hard, static_cast<double>(value)});
}

void CurrencyManager::RaiseSoftCurrencyChanged(bool withAnim, const Ref<Node>& position) {
    ZEventExtension::Raise(OnSoftCurrencyChangedEvent, this, {SoftCurrencyValue(), withAnim, position});
}

void CurrencyManager::ChangeHardCurrency(int value, bool withAnim) {
    SetHardCurrencyValue(value);
    Repositories().Currency->Save();
    RaiseHardCurrencyChanged(withAnim);
}

void CurrencyManager::RaiseHardCurrencyChanged(bool withAnim) {
    ZEventExtension::Raise(OnHardCurrencyChangedEvent, this, {ShownHardCurrencyValue(), withAnim});
}

} // namespace vantrel
