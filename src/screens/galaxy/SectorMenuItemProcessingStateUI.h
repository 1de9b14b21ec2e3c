/*
 * Declares the look that swaps between a countdown and a waiting view. OnShow and OnHide bracket
 * its event subscriptions, and the handlers called in between act on _state.
 */
#pragma once

#include "screens/galaxy/SectorMenuItemStateUI.h"

namespace vantrel {

class ZButton;
struct SectorUnlockProcessSkipWithHardCurrencyFailedEventArgs;

enum class SectorMenuItemProcessingStateUIState { Processing, WaitingServerResponse };

/// A sector whose unlock is counting down, or waits for the backend to confirm its end.
class SectorMenuItemProcessingStateUI final : public SectorMenuItemStateUI {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void AddEvents();
    void RefreshChilds();

    void Skip(bool isFree);
    void OnBtnSkipForFree();
    void OnUnlockProcessSkipWithHardCurrencyFailed(const SectorUnlockProcessSkipWithHardCurrencyFailedEventArgs& e);
    void OnProcessingTimerStart();
    void OnIsSectorUnlockProcessCompletedRequested();

    Ref<Text> _txtRemainingTime;
    Ref<Text> _txtHardCurrencyForSkip;
    Ref<ZButton> _btnSkip;
    Ref<ZButton> _btnSkipForFree;
    Ref<Image> _fillImage;
    Ref<vantrel::Node> _goProcessingState;
    Ref<vantrel::Node> _goWaitingServerResponseState;
    // Runs for either skip button, from the tap until a refusal or the next show.
    Ref<vantrel::Node> _goBtnLoadingAnim;
    // Starts as Processing, the first enumerator. Only the handlers for the timer's start and for
    // the completion request assign it.
    SectorMenuItemProcessingStateUIState _state{};
};

} // namespace vantrel
