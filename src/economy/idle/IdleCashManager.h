#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "framework/lifecycle/ZManager.h"

#include <map>

namespace vantrel {

class ZTimer;
struct FactoryDbo;
struct SectorDbo;

/// Collected as it is, doubled by an advertisement, or tripled for gems.
NAMED_ENUM(IdleCashCollectType, Default, Ad, HC);

/// Cash per second, a tenth of what live play earns.
struct IdleCashData {
    double IdleCashBase = 0; ///< Without boosters.
    double IdleCash = 0;
};

/// Works out every second what each unlocked sector earns, and lets those that are off screen pile it up.
/// Rewards of cash are measured in seconds of these earnings.
class IdleCashManager final : public ZManager {
public:
    Event<> OnIdleCashChangedEvent;
    Event<> OnIdleCashRewardedAdSuccessEvent;
    Event<> OnIdleCashRewardedAdClosedEvent;

    /// The collect advertisement has been asked for, so the shell must not collect on a pause.
    bool WaitForSuccess = false;
    /// It was watched, which earns the doubled collect.
    bool RewardedAdSuccess = false;
    /// Gems have bought the tripled collect, which is then what any collect pays.
    bool HardCurrencyPaid = false;

    /// Call it after a purchase, so that nobody reads the old rate for up to a second.
    void RefreshForCurrentSector();
    static IdleCashData CalculateForFactory(const FactoryDbo& factory);

    double GetIdleCash(bool withBoost) const;
    double GetIdleCash(std::string_view sectorId, bool withBoost) const;
    /// What the current sector earns in a second of live play.
    double GetEarningRate(bool withBoost) const;

    double GetTotalIdleCashRewardValue(const SectorDbo& sector, bool withRewardedAd, IdleCashCollectType type) const;
    /// Pays the current sector. `from` names the caller.
    void GiveIdleCashReward(const SectorDbo& sector, IdleCashCollectType type, std::string_view from, bool withAnim);
    void ShowRewardedAd();

private:
    void OnBegin() override;
    void OnReBegin() override;
    void OnEnd() override;

    void Init();
    void StartCalculate();
    void CalculateForAllSectors();
    void CalculateForSector(SectorDbo& sector);
    void OnRewardedAdSuccess();
    void OnRewardedAdClosed();

    Shared<ZTimer> _timer;
    SharedList<SectorDbo> _sectorDboList;
    std::map<std::string, IdleCashData, std::less<>> _sectorIdleCashDataList;
};

} // namespace vantrel
