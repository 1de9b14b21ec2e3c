/*
 * Shows the levels of a worker's product as a tree and starts the research of the next one.
 * InitProducts passes the popup's data into each item, and an item's click event comes back to
 * StartResearch. The research manager then answers by event: a start opens the research popup, a
 * failure goes to CancelResearch, a tick renews one item's time and completion hides the popup.
 * While an answer is awaited, _onWaitingForProductResearchResponse blocks further clicks, and
 * StopWaiting ends that state.
 */
#include "screens/research/ProductPopup.h"

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/Config.h"
#include "data/line/FactoryDbo.h"
#include "data/line/ProductDbo.h"
#include "data/line/SectorDbo.h"
#include "data/line/WorkerDbo.h"
#include "economy/player/AnalyticHelper.h"
#include "economy/research/ResearchProductManager.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "screens/research/ProductPopupItem.h"
#include "screens/research/ProductResearchPopup.h"
#include "screens/research/ResearchScreens.h"
#include "screens/research/WorkerMalfunctionMarker.h"
#include "services/analytics/AnalyticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupManager.h"

namespace vantrel {

REGISTER_COMPONENT(ProductPopup);

void ProductPopup::Bind(Binder& scene) {
    scene("BtnHide", _btnHide)("Items", _items)("Lines", _lineGroups)("Malfunction", _workerMalfunctionContainer);
    scene.Value("line-locked", LINE_COLOR_LOCKED).Value("line-unlocked", LINE_COLOR_UNLOCKED);
}

void ProductPopup::OnShow() {
    OnRefresh();
    Managers().Tutorial->InvokeStepAction(TutorialActionDataPopupShow(PopupName::ProductPopup));
    Analytics().SendEvent(PopupOpenAnalyticEvent{.NameParam = ZAnalyticEventNameParam::PopupOpen_Product,
                                                 .ScreenType = AnalyticHelper::ScreenType()});
    ResearchScreens::SendStepCompleted(2, "ProductTreePopupOpen");
    ResearchScreens::SendAtStep(3, ZAnalyticEventNameParam::TutorialProductV2ProductTreePopupOpen);
    AddEvents();
}

void ProductPopup::OnHide() {
    // Left set, the waiting flag would make StartResearch return at once when the popup is next
    // open.
    StopWaiting();
    if (Data().OnPopupHide)
        Data().OnPopupHide();
    RemoveEvents();
    // InitProducts sets this pointer but does not clear it, so it is dropped here; otherwise a
    // later tree would have its ticks written to an old item.
    _researchProductItem = nullptr;
}

void ProductPopup::OnRefresh() {
    InitProducts();
    _workerMalfunctionContainer->Watch(*Data().WorkerDbo);
}

void ProductPopup::Update() {
    // A tree drawn offline is redrawn once requests are allowed again. InitProducts sets
    // _isOffline anew, which stops the redraws.
    if (_isOffline && Visible() && Services().PlayFab->CheckAllowRequest())
        InitProducts();
}

void ProductPopup::OnAddEvents() {
    _btnHide->AddOnClickListener(this, &ProductPopup::OnBtnHideClick);
    for (const Ref<ProductPopupItem>& item : _items)
        item->OnBtnResearchClickEvent.Add(this, &ProductPopup::OnBtnResearchClick);
    ResearchProductManager& research = *Managers().Research;
    research.OnResearchStartedEvent.Add(this, &ProductPopup::OnResearchStarted);
    research.OnResearchStartedFailEvent.Add(this, &ProductPopup::CancelResearch);
    research.OnResearchTimerTickEvent.Add(this, &ProductPopup::OnResearchTimerTick);
    research.OnResearchCompleteEvent.Add(this, &ProductPopup::Hide);
}

void ProductPopup::OnRemoveEvents() {
    _btnHide->RemoveOnClickListener();
    for (const Ref<ProductPopupItem>& item : _items)
        item->OnBtnResearchClickEvent.RemoveAll(this);
    ResearchProductManager& research = *Managers().Research;
    research.OnResearchStartedEvent.RemoveAll(this);
    research.OnResearchStartedFailEvent.RemoveAll(this);
    research.OnResearchTimerTickEvent.RemoveAll(this);
    research.OnResearchCompleteEvent.RemoveAll(this);
    // Watch is called in OnRefresh and not in OnAddEvents, but it is ended here with the other
    // subscriptions.
    _workerMalfunctionContainer->Unwatch();
}

void ProductPopup::InitProducts() {
    const Shared<ProductDbo>& product = Data().ProductDbo;
    const int workerLevel = Data().WorkerLevel;
    _isOffline = !Services().PlayFab->AllowRequest();
    for (int level = 1; level <= Config::MAX_PRODUCT_LEVEL; ++level) {
        // Levels count from 1 and items from 0. The scene must hold an item for each level up to
        // MAX_PRODUCT_LEVEL, since at() throws beyond the end.
        const Ref<ProductPopupItem>& item = _items.at(level - 1);
        // At most one level is open: the next one, if the worker is far enough. Should level 3
        // require worker level 25, a worker at 30 opens it and one at 24 opens none.
        const bool isOpen =
            level == product->GetNextLevel() && workerLevel >= product->GetLevelData(level).LevelRequirement;
        if (isOpen && product->IsResearching())
            _researchProductItem = item;
        item->Init({.ProductDbo = product, .Level = level, .Disable = !isOpen, .WorkerLevel = workerLevel});
    }
    for (size_t i = 0; i < _lineGroups.size(); ++i) {
        const bool isLocked = _items.at(i)->State() == ProductPopupItemState::Locked;
        _lineGroups[i]->SetColor(isLocked ? LINE_COLOR_LOCKED : LINE_COLOR_UNLOCKED);
    }
}

void ProductPopup::OnBtnHideClick() {
    Managers().Audio->PlayCloseButtonAudio();
    Hide();
}

void ProductPopup::OnBtnResearchClick(const ProductPopupBtnResarchClickEventArgs& e) {
    StartResearch(*e.Item);
}

void ProductPopup::OnResearchStarted() {
    ShowResearchPopup();
    if (ResearchScreens::IsTutorialAtStep(4))
        ResearchScreens::SendStepCompleted(3, "ProductResearchStarted");
}

void ProductPopup::OnResearchTimerTick() {
    if (_researchProductItem)
        _researchProductItem->RefreshDuration();
}

void ProductPopup::StartResearch(ProductPopupItem& item) {
    if (_onWaitingForProductResearchResponse)
        return;
    if (!Services().PlayFab->AllowRequest()) {
        CancelResearch();
        return;
    }
    if (Managers().Research->IsResearchInProgress()) {
        ShowResearchPopup();
        return;
    }

    // A request that is refused on the device closes the popup before it returns.
    const ProductPopupData& data = Data();
    // The flag and the animation are set before the request, since a refusal can run
    // CancelResearch, Hide and StopWaiting within the call. Set afterwards, they would stay on
    // with no answer to come.
    _onWaitingForProductResearchResponse = true;
    item.ShowLoadingAnim();
    Managers().Research->StartResearch_Request(data.ProductDbo);

    const FactoryDbo& factory = *data.WorkerDbo->FactoryDbo;
    Analytics().Firebase->ProductResearchPopupOpen({.SectorId = std::stoi(factory.SectorDbo->Id),
                                                    .FactoryId = factory.GetFactoryNo(),
                                                    .WorkerId = data.WorkerDbo->GetWorkerNoDefault(),
                                                    .ProductId = data.ProductDbo->Id});
}

void ProductPopup::StopWaiting() {
    _onWaitingForProductResearchResponse = false;
    for (const Ref<ProductPopupItem>& item : _items)
        item->HideLoadingAnim();
}

void ProductPopup::CancelResearch() {
    // The tutorial points into this popup, and would let nobody open it again.
    if (ResearchScreens::IsTutorialAtStep(3)) {
        // The popup stays open on this path, so OnHide does not end the wait; ending it here lets
        // the player try again.
        StopWaiting();
        PopupManager::ShowModal(PopupName::NoInternetPopup);
        return;
    }
    Hide();
    PopupManager::ShowDefault(PopupName::NoInternetPopup);
}

void ProductPopup::ShowResearchPopup() {
    const Shared<WorkerDbo>& worker = Data().WorkerDbo;
    // Needs a running research, as the manager's product is dereferenced. One caller runs on the
    // started event, the other tests IsResearchInProgress first.
    const int level = Managers().Research->ResearchingProductDbo()->GetNextLevel();
    PopupManager::ShowForce(PopupName::ProductResearchPopup,
                            ProductResearchPopupData{worker, worker->ProductDbo, level},
                            {.UseChain = PopupConfig->UseChain});
}

} // namespace vantrel
