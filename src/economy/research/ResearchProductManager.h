#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "framework/lifecycle/ZManager.h"

#include <functional>

namespace vantrel {

class ZTimer;
struct PFCommand_ProductResearchIsCompletedResponseData;
struct PFCommand_ProductResearchSkipWithAdResponseData;
struct PFCommand_ProductResearchSkipWithHCResponseData;
struct ProductDbo;
struct ProductResearchData;
struct ZPopupConfig;

NAMED_ENUM(ProductResearchFailReason, NoInternet = 1, NotCompleted, NotEnoughHC);

struct ResearchProductStartedEventArgs {
    Shared<vantrel::ProductDbo> ProductDbo;
};

struct ResearchProductCompleteEventArgs {
    Shared<vantrel::ProductDbo> ProductDbo;
};

struct ResearchProductIsCompletedFailEventArgs {
    ProductResearchFailReason Reason{};
};

struct ResearchProductSkipWithHCFailEventArgs {
    ProductResearchFailReason Reason{};
    int RequiredHC = 0;
};

/// Runs the current sector's research, one at a time. The backend sets its times and says when it is complete.
class ResearchProductManager final : public ZManager {
public:
    /// Also when Init resumes one.
    Event<ResearchProductStartedEventArgs> OnResearchStartedEvent;
    Event<> OnResearchStartedFailEvent;
    Event<> OnResearchTimerTickEvent;
    Event<ResearchProductCompleteEventArgs> OnResearchCompleteEvent;
    Event<ResearchProductIsCompletedFailEventArgs> OnResearchProductIsCompletedFailEvent;
    Event<ResearchProductSkipWithHCFailEventArgs> OnResearchProductSkipWithHCFailEvent;
    Event<> OnResearchProductSkipWithAdFailEvent;

    /// Empty while nothing is researched.
    const Shared<ProductDbo>& ResearchingProductDbo() const { return _researchingProductDbo; }
    bool IsResearchInProgress() const { return static_cast<bool>(_researchingProductDbo); }
    /// The seconds left by the game's clock as of this frame, never below 0.
    double TimerCounter() const { return _timerCounter; }

    /// Resumes the current sector's research from its stored end time.
    void Init();
    Shared<ProductDbo> GetResearchProductDbo(std::string_view sectorId) const;

    bool AllowStartResearch();
    void StartResearch_Request(const Shared<ProductDbo>& product);
    /// With `forcePopup` the completion popup does not wait for other popups to close.
    void IsResearchCompleted_Request(bool forcePopup);
    /// Raises the product's level on this device, without asking the backend.
    void ResearchComplete(Shared<ProductDbo> product);

    // A skip needs a running research. If it completes one while the research popup is open, the completion popup
    // takes the history and chain settings of `popupConfig`, which may be empty.

    /// The callbacks run only while the research popup is open; `onClosed` whenever the advertisement closes.
    void SkipWith_Ad(std::function<void()> onSuccess, std::function<void()> onClosed, Shared<ZPopupConfig> popupConfig);
    /// Finishes the running research, or buys another product's next level outright.
    void SkipWith_HardCurrency_Request(const Shared<ProductDbo>& product, Shared<ZPopupConfig> popupConfig);
    /// Gems: for the time left when `isResearching`, else for the product's whole next research.
    int CalculateSkipWith_HardCurrencyPrice(const ProductDbo& product, bool isResearching) const;
    /// The seconds that one advertisement takes off.
    int CalculateSkipWith_AdDuration() const;

private:
    /// How things stood when gems were last offered.
    struct GemSkip {
        bool IsOfRunningResearch = false;
        bool IsRefused = false; ///< On the device, so nothing can have been paid.
    };

    void OnBuild() override;
    void OnRegister() override;
    void OnReBegin() override { Init(); }
    void OnEnd() override;

    bool IsResearching() const;
    void SetTimeLeft(double seconds);
    void SetTimeLeftByClock();
    void StartTimer();
    void EndTimer();
    void OnTimerTick(float elapsed);
    void AskAgainLater();
    void AskAgain();
    void CancelQuestions();

    void OnRequestSuccess_ProductResearchStart(const Shared<ProductResearchData>& data);
    void
    OnRequestSuccess_ProductResearchIsCompleted(const Shared<PFCommand_ProductResearchIsCompletedResponseData>& data);
    void OnRequestFail_ProductResearchIsCompleted();
    void OnRewardedAdSuccess();
    void
    OnRequestSuccess_ProductResearchSkipWithAd(const Shared<PFCommand_ProductResearchSkipWithAdResponseData>& data);
    void OnRequestFail_ProductResearchSkipWithAd();
    void
    OnRequestSuccess_ProductResearchSkipWithHC(const Shared<PFCommand_ProductResearchSkipWithHCResponseData>& data);
    void OnRequestFail_ProductResearchSkipWithHC();

    void ShowCompletePopup(const Shared<ProductDbo>& product);

    Shared<ProductDbo> _researchingProductDbo;
    double _timerCounter = 0;
    /// The whole seconds left that the screens were last told of.
    double _toldSeconds = -1;
    Shared<ZTimer> _timer;
    Shared<ZTimer> _askAgainTimer;
    std::function<void()> _onRewardedAdSuccess;
    std::function<void()> _onRewardedAdFailed;
    Shared<ZPopupConfig> _completePopupConfig;
    GemSkip _gemSkip;
    bool _forcePopup = false;
    bool _isAskingAgain = false;
};

} // namespace vantrel
