/*
 * Pays out a cash gift and then, if a store address is configured, swaps the gift box for the
 * rating box. Each show also asks the platform for review info in the background. The review flow
 * needs both that info and the player's click on rate, so each of the two stores its part and
 * calls LaunchReviewIfReady, and whichever comes last starts the flow. Declining hides the popup
 * and opens the support conversation.
 */
#include "ui/popups/ReviewPopup.h"

#include "backend/ServiceContainer.h"
#include "backend/support/SupportService.h"
#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "data/title/PlayFabTitleDbo.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/idle/IdleCashManager.h"
#include "engine/render/Text.h"
#include "framework/log/ZLog.h"
#include "framework/util/ZDoubleExtension.h"
#include "framework/widgets/ZButton.h"
#include "screens/CurrentSectorArt.h"
#include "services/analytics/AnalyticService.h"
#include "shell/AppConfig.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "ui/components/SectorCashIconComponent.h"

namespace vantrel {

REGISTER_COMPONENT(ReviewPopup);

namespace {

// Also serves as the callback of the review flow itself, whose outcome is only logged.
void LogIfError(ReviewErrorCode error) {
    if (error != ReviewErrorCode::NoError)
        Console::Log(fmt::format("{}", error));
}

} // namespace

double ReviewPopupData::Reward() const {
    // With idle cash of 50, a ratio of 0.1 and a duration of 60, this gives 300. It is worked out
    // anew at each call, so the text follows the idle cash at the show and the payment that at the
    // click.
    return Managers().IdleCash->GetIdleCash(true) * Config::IDLE_CASH_DEC_VALUE_RATIO * RewardDuration;
}

void ReviewPopup::Bind(Binder& scene) {
    scene("InfoBox", _goInfoBox)("TxtInfoBoxTitle", _txtInfoBoxTitle)("TxtInfoBoxSubTitle", _txtInfoBoxSubTitle);
    scene("TxtCash", _txtInfoBoxPrize)("ImgSectorCash", _imgSectorCash)("BtnCollect", _btnInfoBoxCollect);
    scene("RateBox", _goRateBox)("TxtRateBoxTitle", _txtRateBoxTitle);
    scene("BtnRate", _btnRateBoxRate)("BtnDecline", _btnRateBoxDecline);
}

void ReviewPopup::OnShow() {
    Init();
    Analytics().Firebase->ReviewPopupOpen();
    AddEvents();
}

void ReviewPopup::OnHide() {
    Analytics().Firebase->ReviewPopupClose();
    RemoveEvents();
}

void ReviewPopup::OnAddEvents() {
    _btnInfoBoxCollect->AddOnClickListener(this, &ReviewPopup::OnCollectClick);
    _btnRateBoxRate->AddOnClickListener(this, &ReviewPopup::OnRateClick);
    _btnRateBoxDecline->AddOnClickListener(this, &ReviewPopup::OnDeclineClick);
}

void ReviewPopup::OnRemoveEvents() {
    for (const Ref<ZButton>& button : {_btnInfoBoxCollect, _btnRateBoxRate, _btnRateBoxDecline})
        button->RemoveOnClickListener();
}

void ReviewPopup::Init() {
    // Requested at the show rather than at the click on rate, so the info has the time that the
    // player spends on the gift to arrive.
    AppReview::RequestReviewInfo(AppConfig::Instance().AppUrlStore, Callback(this, &ReviewPopup::OnReviewInfo));
    // The opener must supply the title object, which is dereferenced here at once.
    const PlayFabTitleDbo& title = *Data().PlayFabTitleDbo;
    _txtInfoBoxPrize->SetText(ZDoubleExtension::FormatDouble(Data().Reward()));
    _txtInfoBoxTitle->SetText(title.InfoBox_Title);
    _txtInfoBoxSubTitle->SetText(title.InfoBox_SubTitle);
    _txtRateBoxTitle->SetText(title.RateBox_Title);
    CurrentSectorArt::ShowCoin(*_imgSectorCash, false);
    // The popup may have been left on the rating box last time, so each show goes back to the
    // gift.
    _goInfoBox->SetActive(true);
    _goRateBox->SetActive(false);
}

void ReviewPopup::OnCollectClick() {
    Managers().Audio->PlayCommonButtonAudio();
    Managers().Currency->IncreaseSoftCurrency(Data().Reward());
    Repositories().Sector->Save();
    // The gift is already paid and saved here, so a game without a store address just closes and
    // never asks for a rating.
    if (AppConfig::Instance().AppUrlStore.empty())
        return Hide();
    _goInfoBox->SetActive(false);
    _goRateBox->SetActive(true);
}

void ReviewPopup::OnRateClick() {
    Managers().Audio->PlayCommonButtonAudio();
    Analytics().Firebase->ReviewClickFiveStars();
    // Set before the launch is tried. If the info has not come yet, the flag stays set and
    // OnReviewInfo starts the flow on its arrival.
    _wantsToRate = true;
    LaunchReviewIfReady();
    Hide();
}

void ReviewPopup::OnDeclineClick() {
    Managers().Audio->PlayCommonButtonAudio();
    Analytics().Firebase->ReviewClickDislike();
    Hide();
    Services().Support->ShowConversation();
}

void ReviewPopup::OnReviewInfo(ReviewErrorCode error, const ReviewInfo& info) {
    LogIfError(error);
    if (error != ReviewErrorCode::NoError)
        return;
    _playReviewInfo = info;
    LaunchReviewIfReady();
}

void ReviewPopup::LaunchReviewIfReady() {
    if (!_wantsToRate || !_playReviewInfo)
        return;
    AppReview::LaunchReviewFlow(*_playReviewInfo, LogIfError);
    // Both halves are used up by one launch, so the next needs new info and a new click.
    _playReviewInfo.reset();
    _wantsToRate = false;
}

} // namespace vantrel
