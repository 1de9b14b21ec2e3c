/*
 * Draws a worker's row: the levels of the product, the worker's figure and name, and a countdown
 * while that product is being researched. SetData stores the worker and looks up the product, and
 * Begin must follow it, since it reads both. Begin draws and subscribes; End clears, hides and
 * unsubscribes. Between the two, the research manager's timer tick drives the countdown, and a
 * click goes to ShowResearch, which picks the popup to open.
 */
#include "screens/research/ProductMenuItemView.h"

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "data/line/FactoryDbo.h"
#include "data/line/ProductRepository.h"
#include "data/line/SectorDbo.h"
#include "data/line/WorkerDbo.h"
#include "economy/research/ResearchProductManager.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "framework/util/ZExtensions.h"
#include "framework/util/ZTimeUtil.h"
#include "framework/widgets/ZButton.h"
#include "screens/research/ProductItemView.h"
#include "screens/research/ProductPopup.h"
#include "screens/research/ProductResearchPopup.h"
#include "screens/research/ResearchScreens.h"
#include "screens/research/WorkerMalfunctionMarker.h"
#include "services/analytics/AnalyticService.h"
#include "shell/ManagerContainer.h"
#include "ui/PopupManager.h"
#include "world/worker/anim/WorkerAnimView.h"

namespace vantrel {

REGISTER_COMPONENT(ProductMenuItemView);

void ProductMenuItemView::Bind(Binder& scene) {
    scene("Progress", _sliderProgressBar)("Progress/Label", _txtRemainingTime)("TxtWorkerName", _txtWorkerName);
    scene("BtnOpen", _btnOpen)("Malfunction", _workerMalfunctionContainer)("Worker", _workerContainer);
    scene("Levels", _productItemViewList);
}

void ProductMenuItemView::SetData(const Shared<WorkerDbo>& workerDbo) {
    _workerDbo = workerDbo;
    _productDbo = Repositories().Product->GetProductDbo(workerDbo->ProductId);
}

void ProductMenuItemView::Begin() {
    // Drops the listeners of an earlier Begin, so that a redraw does not subscribe to the timer
    // tick a second time.
    RemoveEvents();
    Node().SetActive(true);
    _btnOpen->Node().SetName("BtnOpen_ProductMenuItem_" + _productDbo->Id);
    InitProducts();
    _txtWorkerName->SetText(_workerDbo->Name);
    _workerMalfunctionContainer->Watch(*_workerDbo);
    InitSlider();
    // Emptied before the worker goes in, so that a redrawn row does not keep the previous figure.
    ZExtensions::Clear(*_workerContainer);
    WorkerAnimViewUtil::ShowWorker(*_workerDbo, _workerAnimView, *_workerContainer);

    _btnOpen->AddOnClickListener(this, &ProductMenuItemView::ShowResearch);
    Managers().Research->OnResearchTimerTickEvent.Add(this, &ProductMenuItemView::RefreshCountdown);
}

void ProductMenuItemView::End() {
    ZExtensions::Clear(*_workerContainer);
    Node().SetActive(false);
    RemoveEvents();
}

void ProductMenuItemView::RemoveEvents() {
    _btnOpen->RemoveOnClickListener();
    Managers().Research->OnResearchTimerTickEvent.RemoveAll(this);
    _workerMalfunctionContainer->Unwatch();
}

void ProductMenuItemView::InitProducts() {
    using enum ProductMenuResearchState;
    const ProductDbo& product = *_productDbo;
    for (int level = 1; const Ref<ProductItemView>& icon : _productItemViewList) {
        const bool isResearching = product.IsResearching() && level == product.GetNextLevel();
        icon->SetProductImage(product, level);
        // With Level 2 and a running research to level 3, icons 1 and 2 are Finished, 3 is
        // Researching and 4 is Locked. Researching is tested first, because that level is above
        // Level too and would otherwise count as Locked.
        icon->SetResearchState(isResearching ? Researching : product.Level < level ? Locked : Finished);
        ++level;
    }
}

void ProductMenuItemView::InitSlider() {
    // The bar needs both leave to send requests and a research of this very product. The choice is
    // made in Begin and not on a tick, so a row must be begun again to show or hide its bar.
    const bool isShown = Services().PlayFab->CheckAllowRequest() && _productDbo->IsResearching();
    _sliderProgressBar->Node().SetActive(isShown);
    if (!isShown)
        return;
    ResearchScreens::InitProgress(*_sliderProgressBar, *_productDbo);
    RefreshCountdown();
}

void ProductMenuItemView::RefreshCountdown() {
    _txtRemainingTime->SetText(ZTimeUtil::FormatClock(Managers().Research->TimerCounter()));
    ResearchScreens::RefreshProgress(*_sliderProgressBar);
}

void ProductMenuItemView::ShowResearch() {
    const WorkerDbo& worker = *_workerDbo;
    // The test asks the manager whether a research runs at all. The product tree and its analytics
    // event are left for when none does.
    if (Managers().Research->IsResearchInProgress()) {
        PopupManager::ShowForce(PopupName::ProductResearchPopup,
                                ProductResearchPopupData{_workerDbo, worker.ProductDbo, worker.ProductDbo->Level + 1});
        return;
    }
    PopupManager::ShowForce(PopupName::ProductPopup, ProductPopupData{_workerDbo, _productDbo, worker.Level});
    Analytics().Firebase->ProductTreeOpen({.SectorId = std::stoi(worker.FactoryDbo->SectorDbo->Id),
                                           .WorkerId = worker.GetWorkerNoDefault(),
                                           .openType = OpenTypeEnum::ProductionScreen});
}

} // namespace vantrel
