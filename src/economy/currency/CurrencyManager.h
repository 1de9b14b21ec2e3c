#pragma once

#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

class ZTimer;
enum class CurrencyType;
struct PurchasePriceDbo;
struct RewardCollectCurrencyItemStartValues;
struct SectorDbo;

struct SoftCurrencyChangedEventArgs {
    double SoftCurrency = 0; ///< The current sector's balance.
    bool WithAnim = false;
    Ref<Node> Position; ///< Where a gain flies from; may be empty.
};

/// Of the balances that the backend reports: the first after a start, which it reads before the past progress of the
/// start is counted, and any later one.
enum class HardCurrencyReading { FirstOfStart, Later };

struct HardCurrencyChangedEventArgs {
    int HardCurrency = 0;
    bool WithAnim = false;
};

/// Asks for the animation of a collected reward.
struct RewardHardCurrencyChangedEventArgs {
    CurrencyType currencyType{};
    int ItemCount = 0;
    Shared<RewardCollectCurrencyItemStartValues> itemValues;
};

/// The one way to change the player's money: each sector's cash (soft) and the game's gems (hard).
///
/// A payment, and any change of the gems, is saved at once. Save what was bought in the same frame, and the two reach
/// the disk together. Earned cash waits for the next save.
class CurrencyManager final : public ZManager {
public:
    /// For the current sector only.
    Event<SoftCurrencyChangedEventArgs> OnSoftCurrencyChangedEvent;
    Event<HardCurrencyChangedEventArgs> OnHardCurrencyChangedEvent;
    Event<RewardHardCurrencyChangedEventArgs> OnRewardHardCurrencyChangedEvent;

    // The stored values themselves: these setters neither save nor announce.
    double SoftCurrencyValue() const;
    void SetSoftCurrencyValue(double value);
    bool HasGainFirstSoftCurrency() const;
    void SetHasGainFirstSoftCurrency(bool hasGained);
    int HardCurrencyValue() const;
    void SetHardCurrencyValue(int value);
    /// What the counters show: the balance without the gems that a popup shows as it closes.
    int ShownHardCurrencyValue() const;

    double GetSoftCurrency(std::string_view sectorId) const;
    void IncreaseSoftCurrency(double amount, bool withAnim = false, const Ref<Node>& position = {});
    void IncreaseSoftCurrency(std::string_view targetSectorId, double amount, bool withAnim);
    /// Never below 0.
    void DecreaseSoftCurrency(double amount, SectorDbo& sector);
    void DecreaseSoftCurrency(double amount, std::string_view sectorId);
    void DecreaseSoftCurrency(double amount);
    void ResetSoftCurrency();
    /// Has the counters run to the balance, which stays as it is.
    void InvokeSoftCurrencyChangedAnimation();

    /// For the balance that a later reply of the backend carries, counted as `CountedHardCurrency` says.
    void SetHardCurrency(int value);
    /// The one rule for the gems that the device counts (`HardCurrencyValue`) of a balance that the backend reports,
    /// never below 0: with those that the device has shown and the backend has yet to grant, and without those that the
    /// backend has granted and a popup has yet to add. What the counters show of it is `ShownHardCurrencyValue`.
    static int CountedHardCurrency(int backendBalance, HardCurrencyReading reading);
    /// Stores that count, neither saving it nor telling what shows it: for a reply that may come before this manager
    /// runs.
    static void KeepHardCurrency(int backendBalance, HardCurrencyReading reading);
    /// Reads the balance once, as a start does, where another device may have changed it: at a resume, and after a
    /// refusal that shows the device's count to be old. A failure is not asked again, unless a payment is in doubt.
    void CatchUpHardCurrency();
    /// For a payment whose answer was lost: asks the backend for the balance every few seconds until it answers.
    void RefreshHardCurrency();
    /// For a balance that the backend has just shown to be wrong: asks for it at once, and then as above.
    void ReadHardCurrency();
    void IncreaseHardCurrency(int value, bool withAnim = false);
    /// Gems that the backend has granted, counted in the balance that its reply tells, and that a popup shows as it
    /// closes: the counters show them once the popup calls InvokeHardCurrencyChangedAnimation.
    void ShowHardCurrencyLater(int value);
    /// Never below 0.
    void DecreaseHardCurrency(int value);
    void ResetHardCurrency() { SetHardCurrency(0); }
    void InvokeHardCurrencyChangedAnimation();
    /// Tells what shows the gems of a balance that was stored before this manager ran.
    void InvokeHardCurrencyChanged() { RaiseHardCurrencyChanged(false); }
    /// Changes no balance.
    void RewardHardCurrencyChanged(const RewardHardCurrencyChangedEventArgs& args);

    bool AllowBuyWithSoftCurrency(double amount) const { return amount <= SoftCurrencyValue(); }
    /// Whether the sector that unlocks this one has the cash to.
    bool AllowBuyWithSoftCurrency(const SectorDbo& sector) const;
    bool AllowBuyWithHardCurrency(double amount) const { return amount <= HardCurrencyValue(); }
    bool AllowBuy(const PurchasePriceDbo& price) const;

    /// False, with nothing taken, when the player cannot pay.
    bool Buy(const PurchasePriceDbo& price);
    bool BuyWithSoftCurrency(double amount);
    bool BuyWithHardCurrency(int value);

private:
    void OnBegin() override;
    void OnEnd() override;

    void RequestHardCurrency();
    void OnEnterGame();
    void RaiseSoftCurrencyChanged(bool withAnim, const Ref<Node>& position = {});
    void ChangeHardCurrency(int value, bool withAnim);
    void RaiseHardCurrencyChanged(bool withAnim);

    Shared<ZTimer> _refreshTimer;
};

} // namespace vantrel
