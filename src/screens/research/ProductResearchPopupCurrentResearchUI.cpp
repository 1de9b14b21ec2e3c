/*
 * Shows the running research and offers two ways to shorten it, an advertisement and gems. Init
 * draws what stays fixed for one showing, while RefreshChilds redraws the time, the price, the bar
 * and the advertisement button on each timer tick. A tap sets a waiting state with its spinner and
 * hands the request to the research manager. The advertisement's callbacks end its wait here,
 * whereas a failed gem request is released by the popup through CancelSkipWithHC. OnHide clears
 * both waits, so the next showing starts idle.
 */
#include "screens/research/ProductResearchPopupCurrentResearchUI.h"

#include "data/line/ProductDbo.h"
#include "economy/research/ResearchProductManager.h"
#include "engine/core/Console.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "framework/ui/ZPopupConfig.h"
#include "framework/util/ZTimeUtil.h"
#include "framework/widgets/ZButton.h"
#include "monetization/ads/AdManager.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "screens/CurrentSectorArt.h"
#include "screens/research/ResearchScreens.h"
#include "services/analytics/AnalyticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "ui/components/SectorCashIconComponent.h"

namespace vantrel {

REGISTER_COMPONENT(ProductResearchPopupCurrentResearchUI);

namespace {

using Self = ProductResearchPopupCurrentResearchUI;

constexpr AdPlacementName PLACEMENT = AdPlacementName::PRODUCT_RESEARCH_AD;

} // namespace

void ProductResearchPopupCurrentResearchUI::Bind(Binder& scene) {
    scene("TxtResearchInfo", _txtResearchInfo)("TxtIncValue", _txtIncValue)("Coin", _imgSectorCash);
    scene("ImgProduct", _imgIconProduct)("Progress", _sliderResearch)("Progress/Label", _txtDuration);
    scene("AdStates", _adStates)("BtnAdWatch", _btnAdWatch)("BtnAdsFree", _btnAdsFree);
    scene("TxtRemainingTime", _txtRemainingTime)("LoadingAnimAd", _iconLoadingAnimAd);
    scene("BtnSkip_ProductResearch", _btnPurchase)("BtnSkip_ProductResearch/TxtAmount", _txtBtnPurchaseValue);
    scene("LoadingAnimHC", _gemSkip.Spinner);
}

void ProductResearchPopupCurrentResearchUI::OnShow() {
    Init();
    // Init has to run first, because it sets the bar's range and RefreshProgress computes the
    // bar's value from the maximum.
    RefreshChilds();
    AddEvents();
}

void ProductResearchPopupCurrentResearchUI::OnHide() {
    _gemSkip.Reset();
    SetWaitingForAd(false);
    // Hiding sends a request of its own when the manager allows one, so it should happen once per
    // real showing. The popup checks Visible() before it calls Hide for this reason.
    if (Managers().Ad->AllowRequestCommand_IncreaseAdCount())
        Managers().Ad->RequestCommand_IncreaseAdCount(PLACEMENT);
    RemoveEvents();
}

void ProductResearchPopupCurrentResearchUI::Init() {
    const ProductDbo& product = *Data().ProductDbo;
    // The research is for the next level while the product still holds its old one, so the
    // picture, name and increment are all read for this level.
    const int level = product.GetNextLevel();
    _imgIconProduct->SetSprite(ResearchScreens::ProductSprite(product, level));
    CurrentSectorArt::ShowCoin(*_imgSectorCash, true);
    _txtResearchInfo->SetText(fmt::format("\"{}\" researching...", product.GetProductName(level)));
    _txtIncValue->SetText(ResearchScreens::IncrementText(product, level));
    ResearchScreens::InitProgress(*_sliderResearch, product);
}

void ProductResearchPopupCurrentResearchUI::AddEvents() {
    _btnAdWatch->AddOnClickListener(this, &Self::OnBtnAdWatchClick);
    _btnPurchase->AddOnClickListener(this, &Self::OnBtnPurchaseClick);
    // Both looks of the button share one handler and therefore one waiting flag.
    _btnAdsFree->AddOnClickListener(this, &Self::OnBtnAdWatchClick);
    Managers().Research->OnResearchTimerTickEvent.Add(this, &Self::RefreshChilds);
    // An ad-free player has no video whose end would stop the spinner.
    Managers().Research->OnResearchProductSkipWithAdFailEvent.Add(this, &Self::OnRewardedAdEnd);
    Managers().RemoveAds->OnRemoveAdsUserDataUpdatedEvent.Add(this, &Self::RefreshChilds);
}

void ProductResearchPopupCurrentResearchUI::RemoveEvents() {
    _btnAdWatch->RemoveOnClickListener();
    _btnPurchase->RemoveOnClickListener();
    _btnAdsFree->RemoveOnClickListener();
    Managers().Research->OnResearchTimerTickEvent.RemoveAll(this);
    Managers().Research->OnResearchProductSkipWithAdFailEvent.RemoveAll(this);
    Managers().RemoveAds->OnRemoveAdsUserDataUpdatedEvent.RemoveAll(this);
}

void ProductResearchPopupCurrentResearchUI::RefreshChilds() {
    // The end of an advertisement also leads here and may arrive after the section has been
    // hidden.
    if (!Visible())
        return;

    const ResearchProductManager& research = *Managers().Research;
    RefreshAdButton();
    _txtDuration->SetText(research.IsResearchInProgress()
                              ? ZTimeUtil::Format(research.TimerCounter(), ZTimeFormatStyle::HH_MM_SS)
                              : "COMPLETED!");
    // The price is worked out again on every refresh, so it follows the countdown. The flag is
    // true here for the running research; the section that sells another product passes false.
    _txtBtnPurchaseValue->SetText(
        std::to_string(research.CalculateSkipWith_HardCurrencyPrice(*Data().ProductDbo, true)));
    ResearchScreens::RefreshProgress(*_sliderResearch);
}

void ProductResearchPopupCurrentResearchUI::RefreshAdButton() {
    AdManager& ads = *Managers().Ad;
    AdVisibilityState state = ads.GetAdVisibilityState(PLACEMENT);
    // The tutorial overrides whatever the advertisement manager reports, so no video can be
    // started from here during that part.
    if (TutorialHelper::IsPartInProgress(TutorialPartId::Product))
        state = AdVisibilityState::DisableForTutorial;
    // One look is switched on and the others off. The state's numeric value is the index, and at()
    // throws if the scene has fewer looks than that.
    for (const Ref<vantrel::Node>& look : _adStates)
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): a live Ref is never null
        look->SetActive(look == _adStates.at(static_cast<size_t>(state)));
    _txtRemainingTime->SetText(ZTimeUtil::Format(ads.RemainingTime().TotalSeconds(), ZTimeFormatStyle::HH_MM_SS));

    const ResearchProductManager& research = *Managers().Research;
    const int skipped = research.CalculateSkipWith_AdDuration();
    // With 1800 seconds skipped and 5400 left the label is "-30 min"; with 1800 or fewer left it
    // is "Skip", as the advertisement would finish the research. The division drops odd seconds,
    // so 90 gives "-1 min".
    const std::string label = research.TimerCounter() > skipped ? fmt::format("-{} min", skipped / 60) : "Skip";
    _btnAdWatch->SetText(label);
    _btnAdsFree->SetText(label);
}

void ProductResearchPopupCurrentResearchUI::OnBtnAdWatchClick() {
    Managers().Audio->PlayCommonButtonAudio();
    if (_onWaiting_SkipWithAd_Response)
        return;
    // The wait begins before the request, so a callback that fires during the call can end it and
    // is not overwritten afterwards.
    SetWaitingForAd(true);
    const Action onEnd = Callback(this, &Self::OnRewardedAdEnd);
    // The same callback serves both outcomes, since this section only has to stop waiting; the
    // completed research reaches the popup as an event.
    Managers().Research->SkipWith_Ad(onEnd, onEnd, PopupConfig);
}

void ProductResearchPopupCurrentResearchUI::OnBtnPurchaseClick() {
    Managers().Audio->PlayCommonButtonAudio();
    Console::Log(fmt::format("OnBtnPurchaseClick: Product Level: {}", Data().ProductDbo->Level));
    _gemSkip.Send(Data().ProductDbo, *PopupConfig);
}

void ProductResearchPopupCurrentResearchUI::OnRewardedAdEnd() {
    SetWaitingForAd(false);
    RefreshChilds();
}

// The flag and the spinner change together here, so a blocked button is always matched by a
// visible spinner.
void ProductResearchPopupCurrentResearchUI::SetWaitingForAd(bool isWaiting) {
    _onWaiting_SkipWithAd_Response = isWaiting;
    _iconLoadingAnimAd->SetActive(isWaiting);
}

} // namespace vantrel
