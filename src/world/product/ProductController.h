#pragma once

#include "engine/animation/Tween.h"
#include "framework/mvc/ZController.h"
#include "world/product/ProductView.h"

namespace vantrel {

class ProductController;

struct ProductData {
    std::string FactoryId;
    std::string WorkerId;
    double UnitPrice = 0;    ///< Fixed when the product is made.
    float SpeedDuration = 0; ///< The seconds that its present move to the sell point takes.
};

struct ProductSoldEventArgs {
    Ref<vantrel::ProductController> ProductController;
};

/// Drops from a worker, rides the belt to the sell point, reports its sale and returns to its pool.
/// The sell point's x is given in the space of the product's parent.
class ProductController final : public ZControllerBehaviour<ProductModel, ProductView> {
public:
    Event<ProductSoldEventArgs> ProductSoldEvent;

    void Bind(Binder& scene) override;

    const ProductData& Data() const { return _data; }
    void SetData(ProductData data) { _data = std::move(data); }

    void Drop(float sellPointX);
    /// For a product that does not drop.
    void PlaceOnBelt(float localX);
    void StartMove(float sellPointX);
    /// Takes the share of a new full travel time that is still to go.
    void ReStartMove(float duration);

private:
    void OnBegin() override;
    void OnEnd() override;

    void OnDropped();
    void Move();
    void OnMoveComplete();

    ProductData _data;
    float _sellPointX = 0;
    bool _isOnTheProductLine = false;
    Tween _moveTweener;
    Vec2 _endPosition; ///< Of the drop.
};

} // namespace vantrel
