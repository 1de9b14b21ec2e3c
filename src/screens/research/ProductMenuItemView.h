/*
 * Declares a row that SetData gives a worker, Begin draws and End clears. SetData must come before
 * the first Begin, which reads both data pointers.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

#include <vector>

namespace vantrel {

class ProductItemView;
class Slider;
class Text;
class WorkerAnimView;
class WorkerMalfunctionMarker;
class ZButton;
struct ProductDbo;
struct WorkerDbo;

/// A worker's row in the product menu.
class ProductMenuItemView final : public Component {
public:
    void Bind(Binder& scene) override;
    void SetData(const Shared<WorkerDbo>& workerDbo);
    /// Redraws a row that is begun already.
    void Begin();
    // Hides the row and stops its countdown and click; SetData and Begin can then show another
    // worker in it.
    void End();

private:
    void InitProducts();
    void InitSlider();
    // Begin calls this too, before it subscribes anew.
    void RemoveEvents();
    void RefreshCountdown();
    void ShowResearch();

    Ref<Text> _txtRemainingTime;
    Ref<Text> _txtWorkerName;
    Ref<Slider> _sliderProgressBar;
    Ref<ZButton> _btnOpen;
    Ref<WorkerMalfunctionMarker> _workerMalfunctionContainer;
    Ref<vantrel::Node> _workerContainer;
    std::vector<Ref<ProductItemView>> _productItemViewList; ///< By level.
    Ref<WorkerAnimView> _workerAnimView;
    Shared<WorkerDbo> _workerDbo;
    Shared<ProductDbo> _productDbo;
};

} // namespace vantrel
