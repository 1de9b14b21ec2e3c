#pragma once

#include "engine/core/Math.h"
#include "framework/ui/ZPopup.h"

namespace vantrel {

class ProductPopupItem;
class ProductPopupLineGroup;
class WorkerMalfunctionMarker;
class ZButton;
struct ProductDbo;
struct ProductPopupBtnResarchClickEventArgs;
struct WorkerDbo;

struct ProductPopupData {
    Shared<vantrel::WorkerDbo> WorkerDbo;
    Shared<vantrel::ProductDbo> ProductDbo;
    int WorkerLevel = 0;
    Action OnPopupHide{}; ///< May be empty.
};

/// A worker's product tree, where the research of the next level is started.
class ProductPopup final : public ZPopup<ProductPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnRefresh() override;
    void Update() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void InitProducts();

    void OnBtnHideClick();
    void OnBtnResearchClick(const ProductPopupBtnResarchClickEventArgs& e);
    void OnResearchStarted();
    void OnResearchTimerTick();
    void StartResearch(ProductPopupItem& item);
    void StopWaiting();
    void CancelResearch();
    void ShowResearchPopup();

    Color LINE_COLOR_LOCKED;
    Color LINE_COLOR_UNLOCKED;
    Ref<ZButton> _btnHide;
    std::vector<Ref<ProductPopupItem>> _items;
    std::vector<Ref<ProductPopupLineGroup>> _lineGroups; ///< Each is drawn after the item at its position.
    Ref<WorkerMalfunctionMarker> _workerMalfunctionContainer;
    Ref<ProductPopupItem> _researchProductItem; ///< Of the level being researched; may be empty.
    bool _isOffline = false;                    ///< The tree shows a notice in place of its button.
    bool _onWaitingForProductResearchResponse = false;
};

} // namespace vantrel
