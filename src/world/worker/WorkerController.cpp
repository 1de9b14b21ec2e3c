/*
 * Runs a worker's life on the line and turns its production into products that travel to the
 * factory's sell point. The factory's steps feed a production fraction to the view, whose slider
 * raises OnReadyEvent for a finished product, and CreateProduct then spawns one from a pool and
 * sends it off. Spawned products stay in _products until their sale is reported, which this
 * controller passes on through its own ProductSoldEvent. SetFactory has to come before products
 * are created or restored, because spawning reads the factory's data from the model. Products
 * still moving at OnEnd are written to the worker's data, and Start puts them back.
 */
#include "world/worker/WorkerController.h"

#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/line/FactoryDbo.h"
#include "data/line/WorkerRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/taps/ClickUIManager.h"
#include "framework/log/ZLog.h"
#include "framework/timer/ZTimer.h"
#include "shell/ManagerContainer.h"
#include "shell/MvcFactory.h"
#include "tutorial/TutorialManager.h"
#include "world/factory/FactoryController.h"
#include "world/product/PoolContainer.h"
#include "world/product/ProductHelper.h"
#include "world/product/ProductPool.h"
#include "world/worker/WorkerViewSlider.h"

namespace vantrel {
namespace {

void Log(std::string_view step, const WorkerDbo& worker) {
    ZLog::Log(fmt::format("{}: (Worker: {})", step, worker.Id), ZLogName::WorkerController);
}

} // namespace

REGISTER_COMPONENT(WorkerController);

// The factory's data is written into the model, so the model must already be set. Clearing the
// list only drops references; ending products is the work of SaveAndEndProducts.
void WorkerController::SetFactory(FactoryController& factoryController) {
    _factoryController = factoryController;
    _model->FactoryDbo = factoryController.Model()->Dbo();
    _products.clear();
}

// The order matters: the view needs its model before it begins, and BeginTaps creates the two
// timers that OnAddEvents subscribes to.
void WorkerController::OnBegin() {
    Log("OnBegin", Dbo());
    _view->SetModel(_model);
    _view->Begin();
    BeginTaps();
    AddEvents();
}

void WorkerController::Start() {
    // OnEnd sets the model to null, so a Start that comes after it has nothing to restore into.
    if (!_model)
        return;
    Log("Start", Dbo());
    RestoreProducts();
}

// Dbo() reads through the model, so the model is let go last. EndTaps may still rewind the shake,
// so it runs before EndAnimations kills the sequences.
void WorkerController::OnEnd() {
    Log("OnEnd", Dbo());
    EndTaps();
    SaveAndEndProducts();
    EndAnimations();
    RemoveEvents();
    _view->End();
    _model = nullptr;
}

// Passing this as the owner lets RemoveAll(this) find the handlers again, including the lambda,
// which has no name to remove it by. An event added here needs its counterpart in OnRemoveEvents.
void WorkerController::OnAddEvents() {
    _view->Slider().OnReadyEvent.Add(this, [this] { CreateProduct(); });
    _view->OnCapsuleOpenedEvent.Add(this, &WorkerController::OnCapsuleOpened);
    _view->OnBtnPurchaseClickEvent.Add(this, &WorkerController::OnBtnPurchaseClick);
    _view->OnBtnUpgradeClickEvent.Add(this, &WorkerController::OnBtnUpgradeClick);
    _workerClickTimer->OnStop.Add(this, &WorkerController::HideWorkerClickIndicatorAnimation);
    _workerHeatUpTimer->OnStop.Add(this, &WorkerController::OnHeatUpTimerStop);
    Managers().Currency->OnSoftCurrencyChangedEvent.Add(this, &WorkerController::OnSoftCurrencyChanged);
    Managers().Tutorial->OnTutorialStepStartEvent.Add(this, &WorkerController::OnTutorialStepStart);
    Managers().Tutorial->OnTutorialPartCompleteEvent.Add(this, &WorkerController::RefreshUpgradeArrow);
    ClickUIManager& taps = *Managers().ClickUI;
    taps.OnShowWorkerMalfunctionIndicatorRequestedEvent.Add(this, &WorkerController::OnShowMalfunctionRequested);
    taps.OnHideWorkerMalfunctionIndicatorRequestedEvent.Add(this, &WorkerController::OnHideMalfunctionRequested);
}

// The currency, tutorial and tap managers are shared with other code, so a handler left on them
// could still be called after OnEnd has cleared the model.
void WorkerController::OnRemoveEvents() {
    _view->Slider().OnReadyEvent.RemoveAll(this);
    _view->OnCapsuleOpenedEvent.RemoveAll(this);
    _view->OnBtnPurchaseClickEvent.RemoveAll(this);
    _view->OnBtnUpgradeClickEvent.RemoveAll(this);
    _workerClickTimer->OnStop.RemoveAll(this);
    _workerHeatUpTimer->OnStop.RemoveAll(this);
    Managers().Currency->OnSoftCurrencyChangedEvent.RemoveAll(this);
    Managers().Tutorial->OnTutorialStepStartEvent.RemoveAll(this);
    Managers().Tutorial->OnTutorialPartCompleteEvent.RemoveAll(this);
    Managers().ClickUI->OnShowWorkerMalfunctionIndicatorRequestedEvent.RemoveAll(this);
    Managers().ClickUI->OnHideWorkerMalfunctionIndicatorRequestedEvent.RemoveAll(this);
}

void WorkerController::SetState(WorkerState state) {
    // Setting the same state again must not restart the view's animation or repeat the tutorial
    // offer.
    if (state == State())
        return;
    // The model changes first because AnimState() is read from it twice afterwards, for the view
    // and inside OfferTutorialClick.
    _model->SetState(state);
    _view->ChangeAnimState(_model->AnimState());
    OfferTutorialClick();
}

void WorkerController::RunStep(float /*elapsedTime*/) {
    // Only the part below one is kept, so 2.25 becomes 0.25. No product is made here; that happens
    // when the view's slider reports that it is ready.
    double& fraction = Dbo().ProductFraction;
    if (fraction >= 1)
        fraction = std::fmod(fraction, 1);
}

// The stored fraction and the view's bar get the same increment, which keeps the two in step.
void WorkerController::IncreaseProductFraction(double value) {
    Dbo().ProductFraction += value;
    _view->IncreaseFraction(value);
}

void WorkerController::SetProductSpeedDuration(float productLineSpeed) {
    using namespace Config;
    // Slot 0 lies one unit from the sell point, and slot 1 takes the two constants' time.
    constexpr float SECONDS_PER_UNIT =
        (PRODUCT_SELL_TIME_CONSTANT + PRODUCT_SELL_TIME_CONSTANT_DIFF) / (WORKER_DISTANCE_RATIO_FLOAT + 1);
    // If the ratio were 2 and the two constants added up to 6 seconds, a unit would take 2
    // seconds: slot 0 would need 2, slot 1 would need 6 and slot 2 would need 10. A line speed of
    // 2 halves each of these.
    const float distance = WORKER_DISTANCE_RATIO_FLOAT * static_cast<float>(Dbo().SlotIndex) + 1;
    _model->ProductSpeedDuration = SECONDS_PER_UNIT * distance / productLineSpeed;
    for (const auto& product : _products)
        product->ReStartMove(_model->ProductSpeedDuration);
}

// Serves both a full bar and a tap. The product starts at the worker's output, so it gets the full
// travel time.
void WorkerController::CreateProduct() {
    ProductController& product = SpawnProduct(_model->ProductSpeedDuration);
    product.Node().SetWorldPosition(_view->TransformProductRef().WorldPosition());
    product.Drop(_model->FactorySellPointLocalX);
}

void WorkerController::CreateProduct(const ProductStateDbo& saved) {
    const float sellPointX = _model->FactorySellPointLocalX;
    // Saved positions are relative to the product container, so the output is brought into the
    // same frame before the two are compared.
    const float outputX = _view->TransformProductRef().WorldPosition().X - _view->ProductContainer->WorldPosition().X;
    // The part of the way still to go. With the sell point at 0 and the output at 10, a product
    // saved at 4 gets 0.4 of the full duration and so keeps the usual speed.
    const float share = std::abs((saved.PosX - sellPointX) / (outputX - sellPointX));
    ProductController& product = SpawnProduct(_model->ProductSpeedDuration * share);
    product.PlaceOnBelt(saved.PosX);
    product.StartMove(sellPointX);
}

ProductController& WorkerController::SpawnProduct(float speedDuration) {
    const WorkerDbo& worker = Dbo();
    const FactoryDbo& factory = *_model->FactoryDbo;
    const auto model = MvcFactory::Instance().CreateModel<ProductModel>(worker.ProductDbo);
    model->ViewOrderInLayer = _model->ViewOrderInLayer;

    ProductPool& pool = PoolContainer::Instance().GetPool(factory.SlotIndex, worker.SlotIndex);
    ProductController& product = pool.SpawnProduct(*_view->ProductContainer);
    product.SetModel(model);
    // A pooled product may have been used before, so its scale is set and not taken for granted.
    product.Node().Scale = {1, 1};
    product.SetData({.FactoryId = factory.Id,
                     .WorkerId = worker.Id,
                     .UnitPrice = ProductHelper::GetUnitPrice(*worker.ProductDbo, true),
                     .SpeedDuration = speedDuration});
    // The sale handler and the list entry are in place before Begin, so a product that has begun
    // is already tracked. Appending keeps the list oldest first.
    product.ProductSoldEvent.Add(this, &WorkerController::OnProductSold);
    _products.emplace_back(product);
    product.Begin();
    return product;
}

// The product leaves the list before the event goes out, so listeners that read Products() no
// longer find it. Its handler is removed because a reused product could otherwise still carry the
// old subscription.
void WorkerController::OnProductSold(const ProductSoldEventArgs& e) {
    std::erase(_products, e.ProductController);
    e.ProductController->ProductSoldEvent.Remove(this, &WorkerController::OnProductSold);
    ProductSoldEvent(e);
}

void WorkerController::RestoreProducts() {
    if (Dbo().CreatedProductList.empty())
        return;
    // The exchange empties the stored list before the first product is spawned, and the temporary
    // lives until the loop ends.
    for (const ProductStateDbo& saved : std::exchange(Dbo().CreatedProductList, {}))
        CreateProduct(saved);
    // Or a game that is killed would sell them once more.
    Repositories().Worker->Save();
}

void WorkerController::SaveAndEndProducts() {
    // The loop walks over a moved-out list, so a sale handled while a product ends cannot disturb
    // the iteration. Each position is read before End is called on its product.
    for (const auto& product : std::exchange(_products, {})) {
        // This is its x on the screen with the strip at its start, however far the player has scrolled.
        Dbo().CreatedProductList.push_back({.PosX = product->Node().LocalPosition().X});
        product->End();
        product->ProductSoldEvent.Remove(this, &WorkerController::OnProductSold);
    }
}

} // namespace vantrel
