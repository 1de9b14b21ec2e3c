/*
 * Declares the manager for sector unlocks, the download of a sector and the change to another
 * sector, with the arguments of the events it raises. Unlocking goes through backend requests
 * whose answers arrive in private success and failure handlers, and the outcome reaches listeners
 * as public events. The running unlocks share one list and one timer, while the download has its
 * own timer, sector and count of seconds passed. Several timer events carry no data, so a listener
 * reads the present state from the getters.
 */
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

// Declarations are enough here because the header only names these types in references and
// templates. Code that touches their members has to include the headers that define them.
class ZTimer;
struct PFCommand_SectorUnlockProcessGetResponseData;
struct PFCommand_SectorUnlockProcessIsCompletedResponseData;
struct PFCommand_SectorUnlockProcessSkipWithHCResponseData;
struct ResourceActionDownloadEventArgs;
struct SectorDbo;
struct SectorUnlockProcessData;
// Declared without a base type, so its underlying type is int. The definition must agree with
// that.
enum class SectorState;

// Numbering starts at 1, so NotCompleted is 2 and NotEnoughHC is 3. A default Reason{} is 0 and
// matches none of the names, so whoever raises a failure must set it.
NAMED_ENUM(SectorUnlockFailReason, NoInternet = 1, NotCompleted, NotEnoughHC);

struct SectorStateChangeEventArgs {
    // The type is qualified because the member has the same name and hides it inside the struct.
    Shared<vantrel::SectorDbo> SectorDbo;
};

struct SectorDownloadProcessEventsArgs {
    float Percentage = 0; ///< From 0 to 1.
};

struct SectorUnlockProcessIsCompletedFailedEventArgs {
    SectorUnlockFailReason Reason{};
};

struct SectorUnlockProcessSkipWithHardCurrencyFailedEventArgs {
    SectorUnlockFailReason Reason{};
    int RequiredHC = 0; ///< Only with NotEnoughHC.
};

/// Unlocks and downloads the sectors, and sends the player to them. The backend starts, times and confirms an unlock;
/// the device only counts it down.
class SectorManager final : public ZManager {
public:
    Event<> OnProcessingTimerStartEvent;
    Event<> OnProcessingTimerTickEvent;
    /// A countdown reached zero. The unlock itself ends later, with OnStateChangeEvent, once the backend agrees.
    Event<> OnProcessingTimerCompleteEvent;
    Event<> OnDownloadingTimerStartEvent;
    Event<> OnDownloadingTimerTickEvent;
    Event<> OnDownloadingTimerCompleteEvent;
    Event<SectorDownloadProcessEventsArgs> OnDownloadProcessEvent;
    Event<SectorStateChangeEventArgs> OnStateChangeEvent;
    Event<> OnSectorUnlockProcessStartFailedEvent;
    Event<SectorUnlockProcessSkipWithHardCurrencyFailedEventArgs> OnUnlockProcessSkipWithHardCurrencyFailedEvent;
    Event<SectorUnlockProcessIsCompletedFailedEventArgs> OnSectorUnlockProcessIsCompletedFailEvent;
    Event<> OnIsSectorUnlockProcessCompletedRequestedEvent;

    /// These two return whether the request was sent.
    bool StartUnlockProcess_Request(const Shared<SectorDbo>& sector);
    bool UnlockProcessSkipWithHardCurrencyRequest(const Shared<SectorDbo>& sector, bool isFree);
    int CalculateSkipWith_HardCurrencyPrice(const SectorDbo& sector) const;

    void StartSectorChangeProcess(const std::string& sectorId);
    bool IsCurrentSector(std::string_view sectorId) const;
    void StartDownloading(const Shared<SectorDbo>& sector);

    /// The running unlocks.
    const SharedList<SectorDbo>& UnlockSectorProcessDboList() const { return _unlockSectorProcessDboList; }
    /// May be empty.
    const Shared<SectorDbo>& DownloadingSectorDbo() const { return _downloadingSectorDbo; }
    /// Seconds left.
    double DownloadingTimerCounter() const { return DownloadDuration() - _downloadingTimePassed; }
    // The same 10 seconds for whichever sector is downloading. With 4 seconds passed,
    // DownloadingTimerCounter gives 6; nothing clamps it here, so 12 passed would give -2.
    double DownloadDuration() const { return 10; }
    double DownloadingTimePassed() const { return _downloadingTimePassed; }

private:
    void OnBuild() override;
    void OnRegister() override;
    void OnReBegin() override;
    void OnEnd() override;
    void AddEvents();
    void RemoveEvents();
    void StopTimers();
    void SetState(const Shared<SectorDbo>& sector, SectorState state);

    void OnRequestSuccess_SectorUnlockProcessStart(const Shared<SectorUnlockProcessData>& data);
    // The failure handlers for starting, confirming and skipping take no arguments, so the call
    // itself does not tell them which sector was refused.
    void OnRequestFail_SectorUnlockProcessStart();
    void InitProcessing();
    void StartCountdown(SectorDbo& sector);
    void StartSectorUnlockProcessTimer();
    void OnProcessingTimerTick(float elapsed);
    void OnProcessingTimerStop();
    bool IsProcessing(std::string_view sectorId) const;

    void IsUnlockProcessCompleted_Request(SectorDbo& sector);
    /// Takes up again the countdowns that ran out on the device before the backend's.
    void OnRequestSuccess_SectorUnlockProcessGet(const Shared<PFCommand_SectorUnlockProcessGetResponseData>& data);
    void OnRequestSuccess_SectorUnlockProcessIsCompleted(
        const Shared<PFCommand_SectorUnlockProcessIsCompletedResponseData>& data);
    void OnRequestFail_SectorUnlockProcessIsCompleted();
    void SectorUnlockProcessComplete(const Shared<SectorDbo>& sector);
    void AskAgain();

    void OnRequestSuccess_SectorUnlockProcessSkipWithHC(
        const Shared<PFCommand_SectorUnlockProcessSkipWithHCResponseData>& data);
    void OnRequestFail_SectorUnlockProcessSkipWithHC();
    void UnlockProcessSkipWithHardCurrencyFailed(SectorUnlockFailReason reason, int requiredHC);

    void InitDownloading();
    void StartDownloadCountdown(const Shared<SectorDbo>& sector);
    void OnDownloadingTimerTick();
    void OnDownloadingTimerStop();
    void OnResourceDownloading(const ResourceActionDownloadEventArgs& args);
    void DownloadingComplete();

    void OnSoftCurrencyChanged();
    void OfferSectorTutorial();

    Shared<ZTimer> _sectorUnlockProcessTimer;
    // Can hold several sectors at once, all served by the single timer above, whereas only one
    // sector can be held as downloading.
    SharedList<SectorDbo> _unlockSectorProcessDboList;
    float _secondsSinceAnswer = 0;

    Shared<ZTimer> _sectorDownloadProcessTimer;
    Shared<SectorDbo> _downloadingSectorDbo;
    // Counts up in seconds; the time left is derived from it and never stored, so the two cannot
    // disagree.
    double _downloadingTimePassed = 0;
};

} // namespace vantrel
