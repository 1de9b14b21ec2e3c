/*
 * Runs the popup of one worker: its figures, its product's research, the way to its neighbours and
 * two warning bars. OnShow opens it from the popup data, and OnAddEvents and OnRemoveEvents pair
 * up the subscriptions that keep it current. Alert data makes a round trip: RefreshWarning or
 * CheckMaxState calls out through a callback, and ChangeAlertData stores the answer and redraws
 * the bars. The need and the warning points are computed from the records at each drawing, while
 * the required levels come from the stored alert data.
 */
#include "screens/upgrades/WorkerPopup.h"

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/Config.h"
#include "data/DepartmentType.h"
#include "data/formulas/FeatureCalculator.h"
#include "data/line/FactoryDataHelper.h"
#include "data/line/SectorDbo.h"
#include "data/line/WorkerDbo.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/research/ResearchProductManager.h"
#include "economy/taps/ClickUIManager.h"
#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Slider.h"
#include "framework/util/ZExtensions.h"
#include "framework/widgets/ZButton.h"
#include "screens/CurrentSectorArt.h"
#include "screens/research/ProductInfoPopup.h"
#include "screens/research/ProductPopup.h"
#include "screens/research/ProductResearchPopup.h"
#include "screens/upgrades/UpgradeFeatureInfoControl.h"
#include "screens/upgrades/WarningBarView.h"
#include "services/analytics/AnalyticService.h"
#include "services/resources/ResourceUtil.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "ui/PopupHelper.h"
#include "ui/PopupManager.h"
#include "world/product/ProductHelper.h"

namespace vantrel {

REGISTER_COMPONENT(WorkerPopup);

void WorkerPopup::Bind(Binder& scene) {
    DepartmentPopup::Bind(scene);
    scene("ImgWorker", _imgWorker)("BtnProductInfo", _btnProductInfo)("ImgUpgradeRequired", _imgUpgradeRequired);
    scene("MineralPerSecond", _featureInfoControlMaxProcessedMineralPerSecond);
    scene("ProductValue", _featureInfoControlProductSoftValue);
    scene("ProductPerSecond", _featureInfoControlProductProduceCountPerSecond);
    scene("TransporterWarningBar", _transporterWarningBar)("FactoryWarningBar", _factoryWarningBar);
    scene("BtnProduct", _btnProduct)("BtnMaxProduct", _btnMaxProduct)("ImgProduct", _imgProduct);
    scene("TxtProductLevel", _txtProductLevel)("TxtProductName", _txtProductName);
    scene("SliderResearch", _sliderResearch)("SliderResearch/Label", _txtRemainingTime);
    scene("BtnNavigateNext", _btnNavigateNext)("BtnNavigatePrevious", _btnNavigatePrevious);
    scene("NavigationContainer", _navigationContainer)("WorkerMalfunctionContainer", _workerMalfunctionContainer);
}

void WorkerPopup::OnShow() {
    using namespace ZAnalyticEventNameParam;
    const WorkerPopupData& data = Data();
    // Either neighbour may be missing, and its button is then hidden instead of leading nowhere.
    _btnNavigateNext->Node().SetActive(static_cast<bool>(data.NextWorkerDbo));
    _btnNavigatePrevious->Node().SetActive(static_cast<bool>(data.PreviousWorkerDbo));
    // The lesson is filled by position: the opening step, then the events for opened, upgraded and
    // closed. The reporting flag that the transporter's popup sets keeps its default here.
    Open({.Type = DepartmentType::Worker,
          .PopupName = PopupName::WorkerPopup,
          .Dbo = data.WorkerDbo,
          .MaxLevel = data.WorkerDbo->MaxLevel,
          .ButtonId = data.WorkerDbo->Id,
          .Lesson = {CoreTutorialStepId::Step_19, TutorialMainV2Worker1PopupOpen, TutorialMainV2Worker1UpgradeComplete,
                     TutorialMainV2Worker1PopupClose},
          .OnGetMaxUpgradeCount = data.OnGetMaxUpgradeCount,
          .OnGetUpgradePrice = data.OnGetUpgradePrice,
          .OnPopupHide = data.OnPopupHide});
}

void WorkerPopup::OnAddEvents() {
    DepartmentPopup::OnAddEvents();
    _btnProduct->AddOnClickListener(this, &WorkerPopup::ShowResearch);
    _btnProductInfo->AddOnClickListener(this, &WorkerPopup::ShowProductInfoPopup);
    // The neighbour is looked up in Data() at the tap, not captured when the listener is added.
    _btnNavigateNext->AddOnClickListener(this, [this] { Navigate(Data().NextWorkerDbo); });
    _btnNavigatePrevious->AddOnClickListener(this, [this] { Navigate(Data().PreviousWorkerDbo); });

    ResearchProductManager& research = *Managers().Research;
    // Completion redraws the whole product area, while the tick moves just the slider and its
    // remaining time.
    research.OnResearchCompleteEvent.Add(this, &WorkerPopup::OnResearchProductComplete);
    research.OnResearchTimerTickEvent.Add(this, &WorkerPopup::OnResearchTimerTick);
    ClickUIManager& taps = *Managers().ClickUI;
    taps.OnShowWorkerMalfunctionIndicatorRequestedEvent.Add(this,
                                                            &WorkerPopup::OnShowWorkerMalfunctionIndicatorRequested);
    taps.OnHideWorkerMalfunctionIndicatorRequestedEvent.Add(this, [this] { SetMalfunction(false); });
}

void WorkerPopup::OnRemoveEvents() {
    DepartmentPopup::OnRemoveEvents();
    // Each listener added in OnAddEvents has its removal in this method. A new subscription needs
    // the same, or a hidden popup would go on answering events with its old data.
    for (const Ref<ZButton>& button : {_btnProduct, _btnProductInfo, _btnNavigateNext, _btnNavigatePrevious})
        button->RemoveOnClickListener();
    Managers().Research->OnResearchCompleteEvent.RemoveAll(this);
    Managers().Research->OnResearchTimerTickEvent.RemoveAll(this);
    Managers().ClickUI->OnShowWorkerMalfunctionIndicatorRequestedEvent.RemoveAll(this);
    Managers().ClickUI->OnHideWorkerMalfunctionIndicatorRequestedEvent.RemoveAll(this);
}

void WorkerPopup::OnInitChilds() {
    // This also runs when a research completes, so each step here must bear being repeated on an
    // open popup.
    const WorkerDbo& worker = *Data().WorkerDbo;
    _imgWorker->SetSprite(CurrentSectorArt::GetSprite(ResourceUtil::GetWorkerSpriteInfo(worker.Id)));
    _txtTitle->SetText(fmt::format("#{}: {}", worker.GetWorkerNoDefault(), worker.Name));
    // A breakdown may have begun before the popup opened, so the state is read here. The events of
    // ClickUI cover the changes that come later.
    SetMalfunction(worker.IsWorkerMechActive(WorkerMechState::WorkerMalfunction));

    _featureInfoControlMaxProcessedMineralPerSecond->SetCurrentValue(worker.MineralRequirementPerSecond);
    _featureInfoControlProductProduceCountPerSecond->SetCurrentValue(worker.ProductProducePerSecond);
    _featureInfoControlProductSoftValue->SetTitle(worker.ProductDbo->GetProductName());
    _featureInfoControlProductSoftValue->SetIcon(
        ResourceUtil::GetProductSpriteInfo(worker.ProductDbo->GetSpriteName()));
    _featureInfoControlProductSoftValue->SetSectorCashIcon(Data().FactoryDbo->SectorDbo->Id);
    InitProduct();
    InitProductSlider();
}

void WorkerPopup::OnRefreshChilds(int targetLevel) {
    const WorkerPopupData& data = Data();
    const WorkerDbo& worker = *data.WorkerDbo;
    _featureInfoControlMaxProcessedMineralPerSecond->SetIncValue(
        Gain(data.OnGetMaxProcessedMineralPerSecond(targetLevel), worker.MineralRequirementPerSecond));
    _featureInfoControlProductProduceCountPerSecond->SetIncValue(
        Gain(data.OnGetProductProduceCountPerSecond(targetLevel), worker.ProductProducePerSecond));
    // The unit price serves as both the total shown and the base of the gain. Since it is read on
    // each refresh, the row's two numbers always start from the same price.
    const double unitPrice = ProductHelper::GetUnitPrice(*worker.ProductDbo, false);
    _featureInfoControlProductSoftValue->SetTotalValue(unitPrice);
    _featureInfoControlProductSoftValue->SetIncValue(Gain(data.OnGetProductSoftValue(targetLevel), unitPrice));

    // The mark needs three things at once: an upgrade to buy, the money for it, and a target level
    // above what the factory's warning data allows. With MaxWorkerLevel at 20, a target of 20
    // leaves it hidden and 21 shows it.
    _imgUpgradeRequired->SetActive(HasUpgrade() && Managers().Currency->AllowBuyWithSoftCurrency(_upgradePrice) &&
                                   GetWarningData(WarningBarType::Factory).MaxWorkerLevel < targetLevel);
}

bool WorkerPopup::OnUpgrade(int levelCount) {
    if (!Data().OnUpgrade(levelCount, UpgradeStepControlStepCount()))
        return false;
    // The purchase changes the worker that the bars are computed from, so fresh alert data is
    // requested and both bars are redrawn. A refused purchase has returned by now.
    RefreshWarning();
    return true;
}

void WorkerPopup::SendLevelUp() const {
    const FactoryDbo& factory = *Data().FactoryDbo;
    auto report = LevelUpReport<AnalyticEventDataWorkerLevelUp>(factory);
    report.FactoryId = factory.GetFactoryNo();
    report.WorkerId = Data().WorkerDbo->GetWorkerNoDefault();
    // The comparison is strict: a need of 120 against 100 received counts as a bottleneck, and a
    // need of exactly 100 does not.
    report.MineralBottleneck =
        FactoryDataHelper::GetTotalMineralRequirement(factory) > FactoryDataHelper::GetMineralReceiving(factory);
    Analytics().Firebase->WorkerLevelUp(report);
}

void WorkerPopup::OnChangeUpgradeStepCount(vantrel::UpgradeStepControlStepCount step) {
    DepartmentPopup::OnChangeUpgradeStepCount(step);
    // The ghost arrow stands for the levels of the chosen step, so another step moves it even
    // though nothing was bought.
    RefreshWarning();
}

void WorkerPopup::OnSoftCurrencyChanged() {
    // The order matters: CheckMaxState compares _upgradePrice with its cached copy, so a price
    // that the refresh changes is noticed in the same pass.
    RefreshChilds();
    CheckMaxState();
}

// The warning bars.

void WorkerPopup::CheckMaxState() {
    // The exchange stores the present price and returns the one before, so a change is noticed
    // once. With 100 cached and a price of 250 the request goes out, and the next call compares
    // 250 with 250 and stays quiet. The price stands in for the number of levels, which spares a
    // request at each change of cash.
    if (std::exchange(_cachedUpgradePrice, _upgradePrice) != _upgradePrice)
        Data().OnRequestAlertPopupFactoryDbo(UpgradeStepControlStepCount());
}

void WorkerPopup::ChangeAlertData(InsufficiencyAlertData alertData) {
    // Stored before the redraw, because SetWarning takes the required levels from Data() and not
    // from an argument.
    Data().AlertData = std::move(alertData);
    SetWarning();
}

void WorkerPopup::RefreshWarning() {
    Data().OnRequestAlertPopupFactoryDbo(UpgradeStepControlStepCount());
    // The bars are redrawn whether or not the request has been answered by now. The arrows depend
    // on the worker and the step as well, and an answer that comes later redraws them through
    // ChangeAlertData.
    SetWarning();
}

void WorkerPopup::SetWarning() {
    // The two bars show the same need, each against the supply of its own department and with its
    // own required level.
    DrawWarningBar(*_transporterWarningBar, WarningBarType::Transporter, Data().AlertData.RequiredTransporterLevel);
    DrawWarningBar(*_factoryWarningBar, WarningBarType::Factory, Data().AlertData.RequiredFactoryLevel);
}

WarningData WorkerPopup::GetWarningData(WarningBarType type) const {
    // Nothing is cached here, so the bars and the upgrade mark in OnRefreshChilds each work from
    // the records as they stand at the call.
    return FeatureCalculator::GetWarningData(Config::WARNINGBAR_DURATION_RECOVER, Data().WorkerDbo->SlotIndex,
                                             *Data().FactoryDbo, type);
}

void WorkerPopup::DrawWarningBar(WarningBarView& bar, WarningBarType type, int requiredLevel) const {
    const WarningData warning = GetWarningData(type);
    // Real and ghost arrows get the same alarm and sleep points. A worker's upgrade raises the
    // need and not the supply, so only the arrow's own value differs.
    bar.Init({.FactoryDbo = Data().FactoryDbo,
              .WarningBarType = type,
              .WarningData = warning,
              .AlarmValue = warning.AlarmPoint,
              .SleepValue = warning.SleepPoint,
              .GhostAlarmValue = warning.AlarmPoint,
              .GhostSleepValue = warning.SleepPoint,
              .ArrowValue = Data().FactoryDbo->GetTotalMineralRequirementPerSecond(),
              .GhostArrowValue = CalculateGhostArrowValue(),
              .RequiredLevel = requiredLevel});
}

double WorkerPopup::CalculateGhostArrowValue() const {
    const WorkerDbo& worker = *Data().WorkerDbo;
    // Capped at the top level: from level 95 with a limit of 100, a step of 10 gives 100 and not
    // 105.
    const int targetLevel = std::min(worker.Level + GetLevelCount(), worker.MaxLevel);
    // The rest of the factory stays as it is, so this worker's own gain is added to the present
    // total. Both levels go through the same formula, which makes the two figures comparable.
    return Data().FactoryDbo->GetTotalMineralRequirementPerSecond() +
           Gain(worker.CalculateNthLevelMineralRequirement(targetLevel),
                worker.CalculateNthLevelMineralRequirement(worker.Level));
}

// The product.

void WorkerPopup::InitProduct() {
    const ProductDbo& product = *Data().WorkerDbo->ProductDbo;
    const bool isMaxLevel = product.Level >= Config::MAX_PRODUCT_LEVEL;
    // The label and the name look ahead to the level that research would bring. At the limit there
    // is no such level, so the product's own is shown.
    const int shownLevel = isMaxLevel ? product.Level : product.GetNextLevel();
    // Until the tutorial's product part is complete, a product below the limit shows neither this
    // button nor the one for the maximum.
    _btnProduct->Node().SetActive(!isMaxLevel && TutorialHelper::IsPartComplete(TutorialPartId::Product));
    _btnMaxProduct->SetActive(isMaxLevel);
    _txtProductLevel->SetText(fmt::format("{}/{}", shownLevel, Config::MAX_PRODUCT_LEVEL));
    _txtProductName->SetText(product.GetProductName(shownLevel));
    _imgProduct->SetSprite(
        CurrentSectorArt::GetSprite(ResourceUtil::GetProductSpriteInfo(product.GetProductSpriteName())));
}

void WorkerPopup::InitProductSlider() {
    const ProductDbo& product = *Data().WorkerDbo->ProductDbo;
    // The slider needs both a backend that accepts requests and a research under way for this very
    // product.
    const bool isShown = Services().PlayFab->CheckAllowRequest() && product.IsResearching();
    _sliderResearch->Node().SetActive(isShown);
    if (!isShown)
        return;
    const auto length = product.GetResearchTotalSeconds() - ZExtensions::TotalSeconds(product.ResearchStartTime);
    _sliderResearch->SetRange(0, static_cast<float>(length));
    // This has to follow SetRange, because the tick handler counts back from the slider's maximum
    // and would otherwise use the previous one.
    OnResearchTimerTick();
    _txtRemainingTime->SetText(ZTimeUtil::Format(Managers().Research->TimerCounter(), ZTimeFormatStyle::HH_MM_SS));
}

void WorkerPopup::OnResearchTimerTick() {
    const double secondsLeft = Managers().Research->TimerCounter();
    _txtRemainingTime->SetText(ZTimeUtil::FormatClock(secondsLeft));
    // The slider fills as the time runs out. With a maximum of 600 and 150 seconds left it stands
    // at 450, and it reaches the end at 0.
    _sliderResearch->SetValue(_sliderResearch->MaxValue() - static_cast<float>(secondsLeft));
}

void WorkerPopup::OnResearchProductComplete(const ResearchProductCompleteEventArgs& e) {
    // An earlier listener may have put the completion's popup in this one's place.
    if (!Visible() || e.ProductDbo->Id != Data().WorkerDbo->ProductId)
        return;
    // A new product level can change the name, the sprite and the price, so the fixed parts and
    // the projected gains are both drawn again. The slider is also hidden by this once the product
    // is no longer researching.
    OnInitChilds();
    RefreshChilds();
}

void WorkerPopup::ShowResearch() {
    Managers().Audio->PlayCommonButtonAudio();
    const Shared<WorkerDbo> worker = Data().WorkerDbo;
    const Shared<ProductDbo> product = worker->ProductDbo;
    // The question is put for research as a whole, not for this product. While one runs, the tap
    // leads to the research popup, and the report below is sent only when the product popup opens
    // instead.
    if (Managers().Research->IsResearchInProgress()) {
        PopupManager::ShowForce(
            PopupName::ProductResearchPopup,
            ProductResearchPopupData{.WorkerDbo = worker, .ProductDbo = product, .Level = product->GetNextLevel()},
            {.UseChain = true});
        return;
    }
    const FactoryDbo& factory = *Data().FactoryDbo;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a sector's id is its number
    Analytics().Firebase->ProductTreeOpen({.SectorId = ParseInt(factory.SectorDbo->Id).value(),
                                           .FactoryId = factory.GetFactoryNo(),
                                           .WorkerId = worker->GetWorkerNoDefault(),
                                           .openType = OpenTypeEnum::WorkerPopup});
    PopupManager::ShowForce(PopupName::ProductPopup,
                            ProductPopupData{.WorkerDbo = worker, .ProductDbo = product, .WorkerLevel = worker->Level},
                            {.UseChain = true});
}

void WorkerPopup::ShowProductInfoPopup() {
    Managers().Audio->PlayCommonButtonAudio();
    // The number of levels is taken at the tap, so the product popup opens with the step chosen at
    // that moment.
    PopupManager::ShowModal(
        PopupName::ProductInfoPopup,
        ProductInfoPopupData{.ProductDbo = Data().WorkerDbo->ProductDbo, .UpgradeIncLevel = GetLevelCount()});
}

// The neighbours, who are out of reach while this worker is broken down.

void WorkerPopup::Navigate(Shared<WorkerDbo> neighbour) {
    Managers().Audio->PlayCommonButtonAudio();
    // OnShow hides the button of an empty neighbour, and this test keeps a call without one from
    // closing the popup.
    if (!neighbour)
        return;
    // The neighbour is a parameter held by value, so it stays valid even if closing or reopening
    // replaces the popup's data.
    Hide();
    // The neighbour is shown under the same popup name, with data built anew for it, callbacks and
    // alert data included.
    PopupManager::ShowForce(PopupName::WorkerPopup, PopupHelper::GetWorkerPopupData(*neighbour));
}

void WorkerPopup::SetMalfunction(bool isBroken) {
    // The two containers take turns, so one of them is shown whatever the state, and a broken
    // worker cannot be left through the arrows.
    _workerMalfunctionContainer->SetActive(isBroken);
    _navigationContainer->SetActive(!isBroken);
}

void WorkerPopup::OnShowWorkerMalfunctionIndicatorRequested(const ShowWorkerMalfunctionIndicatorRequestedEventArgs& e) {
    // The request names a worker, and one meant for another must not cover this one.
    if (e.WorkerId == Data().WorkerDbo->Id)
        SetMalfunction(true);
}

} // namespace vantrel
