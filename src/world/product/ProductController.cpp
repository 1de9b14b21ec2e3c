/*
 * Moves a product by tweens: straight down to the belt, along it to the sell point, then the sale
 * and the way back to the pool. Each completed tween starts the next stage.
 */
#include "world/product/ProductController.h"

#include "data/Config.h"
#include "data/line/FactoryDbo.h"
#include "data/line/ProductDbo.h"
#include "data/line/WorkerDbo.h"
#include "world/product/PoolContainer.h"
#include "world/product/ProductPool.h"

namespace vantrel {

REGISTER_COMPONENT(ProductController);

void ProductController::Bind(Binder& scene) {
    scene.Value("belt-height", _endPosition.Y);
}

void ProductController::OnBegin() {
    Node().SetName("Product-" + _model->Dbo()->Id);
    _view->SetModel(_model);
    _view->Begin();
}

void ProductController::OnEnd() {
    // A tween left running could complete after the model is gone, and the sale reads the model.
    Tweens::KillAll(Node());
    _view->End();
    _model = nullptr;
}

void ProductController::Drop(float sellPointX) {
    _sellPointX = sellPointX;
    _isOnTheProductLine = false;
    // Keeping the present x makes the drop vertical.
    _endPosition.X = Node().AnchoredPosition.X;
    Tweens::AnchoredMove(Node(), _endPosition, Config::PRODUCT_DROP_DURATION)
        .Ease(Ease::Linear)
        .OnComplete(this, &ProductController::OnDropped);
}

void ProductController::PlaceOnBelt(float localX) {
    Node().SetLocalPosition({localX, 0});
    Node().AnchoredPosition.Y = _endPosition.Y;
}

void ProductController::StartMove(float sellPointX) {
    _sellPointX = sellPointX;
    Move();
}

void ProductController::ReStartMove(float duration) {
    // A move that is a quarter done, given a duration of 8, gets 0.75 * 8 = 6 seconds. During the
    // drop this is only stored, and OnDropped starts the move with it.
    _data.SpeedDuration = (1 - _moveTweener.ElapsedShare()) * duration;
    if (!_isOnTheProductLine)
        return;
    _moveTweener.Kill();
    Move();
}

void ProductController::OnDropped() {
    _isOnTheProductLine = true;
    Move();
}

void ProductController::Move() {
    // An anchored move spares each frame the walk up through the stretched parents.
    const float anchoredX = _sellPointX + Node().AnchoredPosition.X - Node().LocalPosition().X;
    _moveTweener = Tweens::AnchoredMoveX(Node(), anchoredX, _data.SpeedDuration)
                       .Ease(Ease::Linear)
                       .OnComplete(this, &ProductController::OnMoveComplete);
}

void ProductController::OnMoveComplete() {
    const WorkerDbo& worker = *_model->Dbo()->WorkerDbo;
    // Looked up before the event, since a listener that ends the product clears the model.
    ProductPool& pool = PoolContainer::Instance().GetPool(worker.FactoryDbo->SlotIndex, worker.SlotIndex);
    ProductSoldEvent({.ProductController = this});
    pool.DeSpawnProduct(Node());
}

} // namespace vantrel
